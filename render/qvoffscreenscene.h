#ifndef QVOFFSCREENSCENE_H
#define QVOFFSCREENSCENE_H

#include "render/sceneclock.h"

#include <QImage>
#include <QObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QOpenGLTexture;
class QvGeometryRectangle;

// Renders a scene from the bundle into an offscreen framebuffer at a chosen
// size and scene time, without a window: the frame tool, the tests and the
// benchmark's bare path use it.
class QvOffscreenScene : public QObject
{
    Q_OBJECT

public:
    explicit QvOffscreenScene(int mode, QObject *parent = nullptr);
    ~QvOffscreenScene() override;

    bool isBuilt() const;
    QString log() const;

    // Replaces the mode's texture, for instance with a flat one.
    void setTexture(const QImage &image);

    // Draws one frame and waits for it; returns the milliseconds it took.
    // The time is what the shader sees, or the scene time since the start
    // as the screensaver's clock turns it into that.
    double draw(const QSize &size, const SceneTime &time);
    double draw(const QSize &size, double sceneTime);
    // Draws one frame and reads it back.
    QImage render(const QSize &size, const SceneTime &time);
    QImage render(const QSize &size, double sceneTime);

    const SceneClock &clock() const;

private:
    void bindTarget(const QSize &size);

    SceneClock sceneClock;
    QOffscreenSurface surface;
    QOpenGLContext context;
    QOpenGLFramebufferObject *target;
    QOpenGLShaderProgram *program;
    QOpenGLTexture *texture;
    QvGeometryRectangle *geometry;
};

#endif // QVOFFSCREENSCENE_H
