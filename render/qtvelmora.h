#ifndef QTVELMORA_H
#define QTVELMORA_H

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

class QElapsedTimer;
class QOpenGLShaderProgram;
class QOpenGLTexture;
class QvGeometryRectangle;

// Draws the chosen scene: one rectangle over the whole widget, coloured by
// the scene's fragment shader, repainted every 25 ms. Where the system's
// OpenGL cannot draw the scenes, a plain white widget stands in for it on
// screen and hands it the user's input, so that no OpenGL is ever used.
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
    void setVisible(bool visible) override;

    // What the user sees: the scene's frame, or the stand-in's white.
    QImage frame();
    // The widget on screen: this one, or its stand-in.
    QWidget *shownWidget();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void loadSettings();
    void loadScene();
    QSize pixelSize() const;
    void setupProjection();
    void setUniforms();
    void writeFailureLog(const QString &log);
    void showStandIn();

    QString settingsPath;
    QString logPath;
    int currentMode;
    QElapsedTimer *clock;
    QvGeometryRectangle *geometry;
    QOpenGLShaderProgram *program;
    QOpenGLTexture *texture;
    QWidget *standIn;
};

#endif // QTVELMORA_H
