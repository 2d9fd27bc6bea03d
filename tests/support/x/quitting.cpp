/*
 * Runs the application's event loop under a guard timer that exits with 1, which tells a timeout
 * from a plain quit's 0.
 */
#include "support/x/quitting.h"

#include <QCoreApplication>
#include <QTimer>

bool quitsWithin(int guardMs, const std::function<void()> &cause)
{
    // The cause has to run inside the loop: a quit requested before exec() has no effect.
    if (cause)
        QTimer::singleShot(0, QCoreApplication::instance(), cause);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(guardMs);
    return QCoreApplication::exec() == 0;
}
