#ifndef QTWHITE_H
#define QTWHITE_H

#include <QWidget>

// Plain white where the system's OpenGL cannot draw the scenes: a widget of
// the renderer's size that uses no OpenGL at all, as an OpenGL widget
// anywhere in a window has the whole window drawn with OpenGL.
class QtWhite : public QWidget
{
    Q_OBJECT

public:
    explicit QtWhite(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#endif // QTWHITE_H
