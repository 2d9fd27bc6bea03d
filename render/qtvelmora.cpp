#include "render/qtvelmora.h"

#include "render/qvgeometryrectangle.h"
#include "render/sceneclock.h"
#include "render/scenepipeline.h"
#include "render/scenesettings.h"
#include "render/scenesize.h"

#include <QElapsedTimer>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

namespace {

// Owned fields hold their object alone: a new object replaces and deletes
// the old one.
template <typename T>
void replace(T *&field, T *object)
{
    if (field == object)
        return;
    delete field;
    field = object;
}

template <typename T>
void release(T *&field)
{
    delete field;
    field = nullptr;
}

} // namespace

QtVelmora::QtVelmora(QWidget *parent)
    : QOpenGLWidget(parent)
    , clock(nullptr)
    , geometry(nullptr)
    , program(nullptr)
    , texture(nullptr)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    replace(clock, new QElapsedTimer);
    replace(geometry, new QvGeometryRectangle(this));
}

QtVelmora::~QtVelmora()
{
    // The GL objects go while their own context is current.
    makeCurrent();
    release(texture);
    release(program);
    release(geometry);
    doneCurrent();
    release(clock);
}

int QtVelmora::mode() const
{
    return choice.mode();
}

void QtVelmora::setMode(int mode)
{
    choice.setMode(mode);
    // Before the first show there is no context yet: the scene is built
    // with it.
    if (isValid())
        loadScene();
}

void QtVelmora::saveSettings()
{
    choice.save();
}

void QtVelmora::initializeGL()
{
    initializeOpenGLFunctions();
    geometry->initialize();
    setupProjection();
    loadScene();
    clock->start();
    startTimer(25);
}

// The framebuffer has the device pixels of a scaled screen; the scene is
// computed for those, as the same window would get unscaled. The rounding
// is the widget's own for its framebuffer.
QSize QtVelmora::pixelSize() const
{
    return size() * devicePixelRatioF();
}

void QtVelmora::setupProjection()
{
    ScenePipeline::setupProjection(pixelSize());
}

void QtVelmora::resizeGL(int, int)
{
    setupProjection();
}

void QtVelmora::paintGL()
{
    // The widget resets the viewport before each frame, truncating a
    // fractional device size: set it again as the scene computes it.
    setupProjection();
    // A scene that failed to build has no uniforms to set; asking an unlinked
    // program for them only floods the console with warnings. The program is
    // bound for every frame: Qt may draw with the widget's context between
    // frames (Qt 6.8 does) and leave another program bound.
    if (program->isLinked()) {
        program->bind();
        setUniforms();
    } else {
        program->release();
    }
    texture->bind(0);
    ScenePipeline::drawRectangle(geometry, pixelSize());
}

void QtVelmora::setUniforms()
{
    ScenePipeline::setUniforms(program, pixelSize(), SceneClock(choice.mode()).at(clock->elapsed()));
}

void QtVelmora::loadScene()
{
    makeCurrent();

    replace(texture, ScenePipeline::newTexture(choice.mode()));

    if (program)
        program->release();
    replace(program, new QOpenGLShaderProgram(this));
    if (!ScenePipeline::build(program, choice.mode()))
        logFailure(program->log());
}

void QtVelmora::timerEvent(QTimerEvent *event)
{
    QOpenGLWidget::timerEvent(event);
    update();
}

QSize QtVelmora::minimumSizeHint() const
{
    return minimumSceneSize(this);
}

QSize QtVelmora::sizeHint() const
{
    return preferredSceneSize(this);
}
