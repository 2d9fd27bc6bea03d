#ifndef SCENESIZE_H
#define SCENESIZE_H

#include <QSize>

class QWidget;

// How large a widget in a scene's place asks to be, as the screen's
// resolution makes it: an inch and a half by one at the least, twice that
// by choice. The renderer and its white stand-ins ask alike.
QSize minimumSceneSize(const QWidget *widget);
QSize preferredSceneSize(const QWidget *widget);

#endif // SCENESIZE_H
