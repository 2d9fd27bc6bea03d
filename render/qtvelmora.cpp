#include "render/qtvelmora.h"

#include "render/qvgeometryrectangle.h"
#include "render/scenetable.h"
#include "render/scenesettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
    , settingsPath(sceneDataDirectory() + QStringLiteral("/Velmora.ini"))
    , logPath(QFileInfo(settingsPath).absolutePath() + QStringLiteral("/Velmora.log"))
    , currentMode(2)
    , clock(nullptr)
    , geometry(nullptr)
    , program(nullptr)
    , texture(nullptr)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    replace(clock, new QElapsedTimer);
    replace(geometry, new QvGeometryRectangle(this));
    loadSettings();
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
    return currentMode;
}

void QtVelmora::setMode(int mode)
{
    currentMode = mode;
    loadScene();
}

void QtVelmora::loadSettings()
{
    currentMode = readSceneMode(settingsPath, currentMode);
}

void QtVelmora::saveSettings()
{
    writeSceneMode(settingsPath, currentMode);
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

void QtVelmora::setupProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width(), 0, height(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void QtVelmora::resizeGL(int width, int height)
{
    glViewport(0, 0, width, height);
    setupProjection();
}

void QtVelmora::paintGL()
{
    // A scene that failed to build has no uniforms to set; asking an unlinked
    // program for them only floods the console with warnings.
    if (program->isLinked())
        setUniforms();
    texture->bind(0);

    glPushMatrix();
    glScaled(width(), height(), 1.0);
    glTranslated(0.5, 0.5, 0.0);
    geometry->render();
    glPopMatrix();
}

void QtVelmora::setUniforms()
{
    program->setUniformValue("iHeight", float(height()));
    program->setUniformValue("iTime", float(clock->elapsed()) * 0.0005f);
    program->setUniformValue("iWidth", float(width()));
    program->setUniformValue("iChannel0", 0);
}

void QtVelmora::loadScene()
{
    makeCurrent();

    replace(texture, new QOpenGLTexture(QImage(sceneTexturePath(currentMode))));

    if (program)
        program->release();
    replace(program, new QOpenGLShaderProgram(this));

    const bool built = program->create()
        && program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/vertex.glsl"))
        && program->addShaderFromSourceFile(QOpenGLShader::Fragment, sceneFragmentPath(currentMode))
        && program->bind()
        && program->link();
    if (!built)
        writeFailureLog(program->log());
}

void QtVelmora::writeFailureLog(const QString &log)
{
    QDir().mkpath(QFileInfo(logPath).absolutePath());
    QFile *file = new QFile(logPath, this);
    file->open(QIODevice::WriteOnly);
    file->write(log.toUtf8());
    file->close();
    delete file;
}

void QtVelmora::timerEvent(QTimerEvent *event)
{
    QOpenGLWidget::timerEvent(event);
    update();
}

QSize QtVelmora::minimumSizeHint() const
{
    return QSize(logicalDpiX() * 3 / 2, logicalDpiY());
}

QSize QtVelmora::sizeHint() const
{
    return minimumSizeHint() * 2.0;
}
