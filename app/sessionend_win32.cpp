/*
 * Runs the store callback from inside Windows' session-end messages, through a native event filter
 * on the application object. That object must exist before a SessionEnd is made and until it is
 * destroyed.
 */
#include "app/sessionend.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

struct SessionEnd::Filter : QAbstractNativeEventFilter
{
    explicit Filter(std::function<void()> store)
        : store(std::move(store))
    {
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *result) override
#else
    bool nativeEventFilter(const QByteArray &, void *message, long *result) override
#endif
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_QUERYENDSESSION) {
            // Stored already now: another program may refuse, or the
            // system may not wait for the second message.
            store();
            *result = TRUE;
            // True keeps the message from Qt, so *result is the answer Windows gets.
            return true;
        }
        // wParam is zero when the session goes on after all.
        if (msg->message == WM_ENDSESSION && msg->wParam) {
            // Often the second call in one session's end, so the callback must bear repeating.
            store();
            QCoreApplication::quit();
            *result = 0;
            return true;
        }
        return false;
    }

    std::function<void()> store;
};

SessionEnd::SessionEnd(std::function<void()> store)
    : filter(new Filter(std::move(store)))
{
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

SessionEnd::~SessionEnd()
{
    QCoreApplication::instance()->removeNativeEventFilter(filter);
    delete filter;
}
