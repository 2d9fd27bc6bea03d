#include "app/windowloss.h"

#include "platform/hostwindow.h"

#include <QCoreApplication>
#include <QLoggingCategory>

WindowLoss::WindowLoss()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowLoss::~WindowLoss()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowLoss::watch(QWidget *window)
{
    windows.append(window);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
bool WindowLoss::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
#else
bool WindowLoss::nativeEventFilter(const QByteArray &eventType, void *message, long *)
#endif
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const hostwindow::Handle destroyed = hostwindow::destroyedWindow(message);
    if (!destroyed)
        return false;
    // A window Qt destroyed itself (a screen's that went) is no longer
    // watched by then, or has a new id.
    for (const QPointer<QWidget> &window : windows) {
        if (window && hostwindow::Handle(window->internalWinId()) == destroyed) {
            // Qt's requests on the window, until it learns, fail: errors
            // only of what has been said.
            QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.xcb.warning=false"));
            QCoreApplication::quit();
            break;
        }
    }
    return false;
}
