#include "windows/qtpreview.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// How often the show waits half a second for the host window. A handle that
// never names a window (garbage text, a host that has already gone) would
// otherwise block the GUI thread forever and leave a hung process behind.
constexpr int hostWaitSleeps = 10;

hostwindow::Handle handleFrom(const QString &text)
{
    if (hostwindow::takesHexadecimalHandles() && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return hostwindow::Handle(text.toULongLong(nullptr, 16));
    return hostwindow::Handle(text.toLongLong(nullptr, 10));
}

} // namespace

QtPreview::QtPreview(const QString &text, QWidget *parent)
    : QtVelmora(parent)
    , hostWindow(handleFrom(text))
{
    setWindowFlags(Qt::FramelessWindowHint);
    // The host's window keeps the activation and the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    hostwindow::setParent(hostwindow::Handle(shownWidget()->winId()), hostWindow);
    move(0, 0);
    // A host whose size cannot be read gets the scene at its usual size.
    const QSize host = hostSize();
    resize(host.isValid() ? host : sizeHint());
}

// The host's client size is in device pixels, the widget's in logical ones.
QSize QtPreview::hostSize() const
{
    const hostwindow::ClientSize client = hostwindow::clientSize(hostWindow);
    return client.valid ? QSize(client.width, client.height) / devicePixelRatioF() : QSize();
}

void QtPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (waitForHost()) {
        startTimer(1000);
        return;
    }
    // quit() before the event loop runs would be lost: queue it, so the loop
    // ends as soon as it starts.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtPreview::timerEvent(QTimerEvent *event)
{
    QtVelmora::timerEvent(event);
    if (!hostwindow::isWindow(hostWindow))
        QCoreApplication::quit();
}

bool QtPreview::waitForHost() const
{
    int sleeps = 0;
    while (!hostwindow::isWindow(hostWindow)) {
        if (sleeps++ == hostWaitSleeps)
            return false;
        QThread::msleep(500);
    }
    return true;
}
