#ifndef QTVELMORA_H
#define QTVELMORA_H

#include "render/scenechoice.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

class QElapsedTimer;
class QOpenGLShaderProgram;
class QOpenGLTexture;
class QvGeometryRectangle;

// Draws the chosen scene: one rectangle over the whole widget, coloured by
// the scene's fragment shader, repainted every 25 ms. Made only where the
// system's OpenGL can draw the scenes.
class QtVelmora : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit QtVelmora(QWidget *parent);
    ~QtVelmora() override;

    int mode() const;
    void setMode(int mode);
    void saveSettings();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void loadScene();
    QSize pixelSize() const;
    void setupProjection();
    void setUniforms();

    SceneChoice choice;
    QElapsedTimer *clock;
    QvGeometryRectangle *geometry;
    QOpenGLShaderProgram *program;
    QOpenGLTexture *texture;
};

#endif // QTVELMORA_H
