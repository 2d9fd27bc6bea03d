/*
 * Paints itself white through the palette's window colour and automatic background filling, and
 * takes its size hints from the scene size functions.
 */
#include "render/qtwhite.h"

#include "render/scenesize.h"

QtWhite::QtWhite(QWidget *parent)
    : QWidget(parent)
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize QtWhite::minimumSizeHint() const
{
    return minimumSceneSize(this);
}

QSize QtWhite::sizeHint() const
{
    return preferredSceneSize(this);
}
