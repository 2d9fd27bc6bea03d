/*
 * Repeats a probe with an event-processing pause between tries; the probe runs at least once, even
 * with a timeout of zero.
 */
#include "support/x/polling.h"

#include <QElapsedTimer>
#include <QtTest>

bool pollUntil(const std::function<bool()> &probe, int timeoutMs, int intervalMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!probe()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(intervalMs);
    }
    return true;
}
