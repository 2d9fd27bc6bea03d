#include "saver/qtpreview.h"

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

// Qt takes a child window for exposed while its host is unmapped.
bool QtPreview::isSeen() const
{
    return QtVelmora::isSeen() && tie.isViewable();
}

// Every timer of the window's repaints and checks the host alike.
void QtPreview::timerEvent(QTimerEvent *event)
{
    QtVelmora::timerEvent(event);
    tie.ticked();
}
