/*
 * Sizes follow the widget's logical DPI: at 96 the minimum is 144 by 96 and the preferred size 288
 * by 192.
 */
#include "render/scenesize.h"

#include <QWidget>

QSize minimumSceneSize(const QWidget *widget)
{
    return QSize(widget->logicalDpiX() * 3 / 2, widget->logicalDpiY());
}

QSize preferredSceneSize(const QWidget *widget)
{
    return minimumSceneSize(widget) * 2.0;
}
