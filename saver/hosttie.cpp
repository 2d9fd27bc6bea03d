#include "saver/hosttie.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace {

// How often the show waits half a second for the host window. A handle that
// never names a window (garbage text, a host that has already gone) would
// otherwise block the GUI thread forever and leave a hung process behind.
constexpr int hostWaitSleeps = 10;

// The host's window takes ours along when it goes, and what Qt still asks
// of ours fails: errors of a window that is gone, no one's to act on.
void quitAfterTheHost()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.xcb.warning=false"));
    QCoreApplication::quit();
}

} // namespace

HostTie::HostTie(QWidget *window, hostwindow::Handle host, Size size)
    : window(window)
    , host(host)
    , size(size)
    , hostSeen(hostwindow::isWindow(host))
{
    window->setWindowFlags(Qt::FramelessWindowHint);
    // The host's window keeps the activation and the keyboard.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    hostwindow::setParent(hostwindow::Handle(window->winId()), host);
    window->move(0, 0);
    // A host whose size cannot be read gets the scene at its usual size.
    const QSize client = hostSize();
    window->resize(client.isValid() ? client : window->sizeHint());
}

// The host's client size is in device pixels, the window's in logical ones
// of its own screen. Beyond the desktop nobody sees a pixel: a host larger
// than that gets the scene over the desktop's size from its origin, and the
// memory and frame time stay those of a full screen.
QSize HostTie::hostSize() const
{
    const hostwindow::ClientSize client = hostwindow::clientSize(host);
    if (!client.valid)
        return QSize();
    const QSize size = QSize(client.width, client.height) / window->devicePixelRatioF();
    return window->screen() ? size.boundedTo(window->screen()->virtualSize()) : size;
}

void HostTie::shown()
{
    if (waitForHost()) {
        window->startTimer(1000);
        return;
    }
    // quit() before the event loop runs would be lost: queue it, so the loop
    // ends as soon as it starts.
    QMetaObject::invokeMethod(qApp, &quitAfterTheHost, Qt::QueuedConnection);
}

void HostTie::ticked()
{
    if (!hostwindow::isWindow(host)) {
        quitAfterTheHost();
        return;
    }
    if (size == Size::Kept)
        return;
    const QSize client = hostSize();
    // Qt takes the window for a top-level one and reads its position on the
    // screen, which a resize alone would carry into the host: the origin
    // goes with every new size.
    if (client.isValid() && client != window->size())
        window->setGeometry(QRect(QPoint(0, 0), client));
}

bool HostTie::isViewable() const
{
    return hostwindow::isViewable(hostwindow::Handle(window->winId()));
}

bool HostTie::waitForHost() const
{
    int sleeps = 0;
    while (!hostwindow::isWindow(host)) {
        if (hostSeen || sleeps++ == hostWaitSleeps)
            return false;
        QThread::msleep(500);
    }
    return true;
}
