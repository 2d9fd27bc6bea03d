#include "render/qvoffscreenscene.h"

#include "render/qvgeometryrectangle.h"
#include "render/scenetable.h"

#include <QElapsedTimer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

QvOffscreenScene::QvOffscreenScene(int mode, QObject *parent)
    : QObject(parent)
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
    texture = new QOpenGLTexture(QImage(sceneTexturePath(mode)));
    program = new QOpenGLShaderProgram(this);
    program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/vertex.glsl"))
        && program->addShaderFromSourceFile(QOpenGLShader::Fragment, sceneFragmentPath(mode))
        && program->link();
}

QvOffscreenScene::~QvOffscreenScene()
{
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
    if (!target || target->size() != size) {
        delete target;
        target = new QOpenGLFramebufferObject(size);
    }
    target->bind();
    glViewport(0, 0, size.width(), size.height());

    // The unit rectangle fills this projection exactly.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.5, 0.5, -0.5, 0.5, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

double QvOffscreenScene::draw(const QSize &size, float time)
{
    bindTarget(size);
    QElapsedTimer clock;
    clock.start();
    program->bind();
    program->setUniformValue("iHeight", float(size.height()));
    program->setUniformValue("iTime", time);
    program->setUniformValue("iWidth", float(size.width()));
    texture->bind(0);
    program->setUniformValue("iChannel0", 0);
    geometry->render();
    glFinish();
    return clock.nsecsElapsed() / 1e6;
}

QImage QvOffscreenScene::render(const QSize &size, float time)
{
    draw(size, time);
    return target->toImage().convertToFormat(QImage::Format_RGB32);
}
