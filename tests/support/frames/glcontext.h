#ifndef GLCONTEXT_H
#define GLCONTEXT_H

#include <QOffscreenSurface>
#include <QOpenGLContext>

// An OpenGL context of the test's own, current while the object lives.
class CurrentContext
{
public:
    CurrentContext();
    ~CurrentContext();

    bool isCurrent() const;

private:
    QOffscreenSurface surface;
    QOpenGLContext context;
    bool current = false;
};

#endif // GLCONTEXT_H
