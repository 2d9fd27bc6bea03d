#include "windows/qthosted.h"

QtHosted::QtHosted(const QString &text, QWidget *parent)
    : QtPreview(text, parent)
{
}

void QtHosted::timerEvent(QTimerEvent *event)
{
    QtPreview::timerEvent(event);
    const QSize host = hostSize();
    if (host.isValid() && host != size())
        resize(host);
}
