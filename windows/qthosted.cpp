#include "windows/qthosted.h"

QtHosted::QtHosted(const QString &text, QWidget *parent)
    : QtPreview(text, parent)
{
}

void QtHosted::timerEvent(QTimerEvent *event)
{
    QtPreview::timerEvent(event);
    const QSize host = hostSize();
    // Qt takes the window for a top-level one and reads its position on the
    // screen, which a resize alone would carry into the host: the origin
    // goes with every new size.
    if (host.isValid() && host != size())
        setGeometry(QRect(QPoint(0, 0), host));
}
