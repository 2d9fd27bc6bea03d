#ifndef QTVELMORA_H
#define QTVELMORA_H

#include "render/framecost.h"
#include "render/renderscale.h"
#include "settings/scenechoice.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <cstdint>

class QElapsedTimer;
class QOpenGLFramebufferObject;
class QOpenGLTextureBlitter;
class QOpenGLShaderProgram;
class QOpenGLTexture;
class QSocketNotifier;
class QvGeometryRectangle;
namespace outputpower {
struct Watch;
}

// Draws the chosen scene: one rectangle over the whole widget, coloured by
// the scene's fragment shader, repainted every 25 ms while the window can be
// seen. Where the graphics card cannot keep up, the scene is drawn into a
// smaller frame and stretched over the widget. Made only where the system's
// OpenGL can draw the scenes.
class QtVelmora : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit QtVelmora(QWidget *parent);
    ~QtVelmora() override;

    int mode() const;
    void setMode(int mode);
    void saveSettings();

    // The frame on screen, drawn at every device pixel.
    QImage fullFrame();
    double renderScale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#else
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
#endif
    // Whether anyone could see a frame drawn now.
    virtual bool isSeen() const;

private:
    void loadScene();
    QSize pixelSize() const;
    void setupProjection();
    void setUniforms(const QSize &pixels);
    void drawScene(const QSize &pixels);
    void drawScaled(const QSize &frame);
    void followDisplay(bool on);
    void watchOutputs();
    void followOutput();
    void frameMeasured(double milliseconds);

    SceneChoice choice;
    QElapsedTimer *clock;
    QvGeometryRectangle *geometry;
    QOpenGLShaderProgram *program;
    QOpenGLTexture *texture;
    QOpenGLFramebufferObject *target;
    QOpenGLTextureBlitter *stretch;
    RenderScale scale;
    FrameCost cost;
    bool everyPixel;
    bool shownOnce;
    std::uintptr_t displayWatch;
    outputpower::Watch *outputs;
    QSocketNotifier *outputNews;
    bool displayOff;
    int frameTimer;
};

#endif // QTVELMORA_H
