#include "windows/qtpreview.h"

QtPreview::QtPreview(hostwindow::Handle host, QWidget *parent)
    : QtPreview(host, HostTie::Size::Kept, parent)
{
}

QtPreview::QtPreview(hostwindow::Handle host, HostTie::Size size, QWidget *parent)
    : QtVelmora(parent)
    , tie(this, host, size)
{
}

void QtPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tie.shown();
}

// Every timer of the window's repaints and checks the host alike.
void QtPreview::timerEvent(QTimerEvent *event)
{
    QtVelmora::timerEvent(event);
    tie.ticked();
}
