/*
 * Draws a scene into a framebuffer object on a context of its own and hands back the time taken or
 * the image. The constructor makes that context current before it builds the geometry, texture and
 * program. A draw then binds the target, the program and the texture in turn, and render() reads
 * the target back afterwards.
 */
#include "render/qvoffscreenscene.h"

#include "render/qvgeometryrectangle.h"
#include "render/scenepipeline.h"

#include <QElapsedTimer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

QvOffscreenScene::QvOffscreenScene(int mode, QObject *parent)
    : QObject(parent)
    , sceneClock(mode)
    , target(nullptr)
    , program(nullptr)
    , texture(nullptr)
    , geometry(nullptr)
{
    surface.create();
    context.create();
    context.makeCurrent(&surface);

    geometry = new QvGeometryRectangle(this);
    geometry->initialize();
    texture = ScenePipeline::newTexture(mode);
    program = new QOpenGLShaderProgram(this);
    ScenePipeline::build(program, mode);
}

QvOffscreenScene::~QvOffscreenScene()
{
    // The deletes need the context current. Geometry and program are children, but QObject would
    // delete them only after the context member is gone.
    context.makeCurrent(&surface);
    delete target;
    delete texture;
    delete program;
    delete geometry;
    context.doneCurrent();
}

bool QvOffscreenScene::isBuilt() const
{
    return program->isLinked();
}

QString QvOffscreenScene::log() const
{
    return program->log();
}

void QvOffscreenScene::setTexture(const QImage &image)
{
    context.makeCurrent(&surface);
    delete texture;
    texture = new QOpenGLTexture(image);
}

void QvOffscreenScene::bindTarget(const QSize &size)
{
    context.makeCurrent(&surface);
    // The framebuffer is kept while the size stays the same.
    if (!target || target->size() != size) {
        delete target;
        target = new QOpenGLFramebufferObject(size);
    }
    target->bind();
    ScenePipeline::setupProjection(size);
}

const SceneClock &QvOffscreenScene::clock() const
{
    return sceneClock;
}

double QvOffscreenScene::draw(const QSize &size, double sceneTime)
{
    // At 0.0005 units a millisecond, a scene time of 10 becomes 20000 ms, which the clock then
    // wraps into the scene's period.
    return draw(size, sceneClock.at(SceneClock::elapsedAt(sceneTime)));
}

double QvOffscreenScene::draw(const QSize &size, const SceneTime &time)
{
    bindTarget(size);
    QElapsedTimer clock;
    clock.start();
    // Unlike the widget's context, this one may have drawn with another
    // program in between.
    program->bind();
    if (program->isLinked())
        ScenePipeline::setUniforms(program, size, time);
    texture->bind(0);
    ScenePipeline::drawRectangle(geometry, size);
    // Waits for the drawing to finish, so the time covers more than handing over the commands.
    glFinish();
    return clock.nsecsElapsed() / 1e6;
}

QImage QvOffscreenScene::render(const QSize &size, double sceneTime)
{
    return render(size, sceneClock.at(SceneClock::elapsedAt(sceneTime)));
}

QImage QvOffscreenScene::render(const QSize &size, const SceneTime &time)
{
    draw(size, time);
    return target->toImage().convertToFormat(QImage::Format_RGB32);
}
