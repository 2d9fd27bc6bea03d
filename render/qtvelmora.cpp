#include "render/qtvelmora.h"

#include "platform/displaypower.h"
#include "platform/outputpower.h"
#include "render/qvgeometryrectangle.h"
#include "render/sceneclock.h"
#include "render/scenepipeline.h"
#include "render/scenesize.h"
#include "render/scenetable.h"
#include "settings/failurelog.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTextureBlitter>
#include <QOpenGLTexture>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>

// The scale each window settles on, and when the first frame is shown, for
// benchmarks and tuning.
Q_LOGGING_CATEGORY(renderScaleLog, "velmora.scale", QtWarningMsg)
Q_LOGGING_CATEGORY(framesLog, "velmora.frames", QtWarningMsg)

namespace {

// A frame every 25 ms while the window can be seen.
constexpr int framePeriodMs = 25;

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
    , choice(defaultSceneMode)
    , clock(nullptr)
    , geometry(nullptr)
    , program(nullptr)
    , texture(nullptr)
    , target(nullptr)
    , stretch(nullptr)
    , scale(RenderScale::fromEnvironment())
    , cost([this](double milliseconds) { frameMeasured(milliseconds); })
    , everyPixel(false)
    , shownOnce(false)
    , displayWatch(0)
    , outputs(nullptr)
    , outputNews(nullptr)
    , displayOff(false)
    , frameTimer(0)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    replace(clock, new QElapsedTimer);
    replace(geometry, new QvGeometryRectangle(this));
}

QtVelmora::~QtVelmora()
{
    // The GL objects go while their own context is current.
    displaypower::unwatch(displayWatch);
    delete outputNews;
    outputpower::unwatch(outputs);
    makeCurrent();
    cost.release();
    release(target);
    release(stretch);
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
    cost.initialize();
    // Framebuffer objects of OpenGL 2 may come without the stretching blit:
    // every pixel is drawn there.
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferBlit())
        scale = RenderScale(1);
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
        cost.finished();
        if (framesLog().isDebugEnabled() && !shownOnce) {
            shownOnce = true;
            qCDebug(framesLog, "first frame shown");
        }
    });
    clock->start();
    if (!displayOff)
        frameTimer = startTimer(framePeriodMs);
    // The dialog's preview goes with the dialog's window.
    if (isWindow())
        displayWatch = displaypower::watch(winId());
    // On Wayland nothing hides a full-screen window whose output the idle
    // daemon powered off; the compositor may tell the output's power.
    if (isWindow() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        watchOutputs();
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
    const QSize window = pixelSize();
    const QSize frame = everyPixel ? window : scale.pixels(window);
    cost.begin();
    // At every pixel the scene goes straight into the widget: the very
    // frame it always drew.
    if (frame == window)
        drawScene(window);
    else
        drawScaled(frame);
    cost.end();
}

void QtVelmora::drawScene(const QSize &pixels)
{
    // The widget resets the viewport before each frame, truncating a
    // fractional device size: set it again as the scene computes it.
    ScenePipeline::setupProjection(pixels);
    // A scene that failed to build has no uniforms to set; asking an unlinked
    // program for them only floods the console with warnings. The program is
    // bound for every frame: Qt may draw with the widget's context between
    // frames (Qt 6.8 does) and leave another program bound.
    if (program->isLinked()) {
        program->bind();
        setUniforms(pixels);
    } else {
        program->release();
    }
    texture->bind(0);
    ScenePipeline::drawRectangle(geometry, pixels);
}

// The scene sees the smaller frame as its whole screen, and the frame is
// stretched over the widget, smoothed. The stretch is a textured rectangle:
// after a linear glBlitFramebuffer, Mesa's llvmpipe crashed in Qt 6.8's
// composition of a window its host resized and then destroyed.
void QtVelmora::drawScaled(const QSize &frame)
{
    // With the widget's own attachments, a software renderer draws the
    // scene with the shader it already compiled for the widget, instead of
    // compiling it again for a framebuffer of another kind.
    if (!target || target->size() != frame) {
        replace(target, new QOpenGLFramebufferObject(frame, QOpenGLFramebufferObject::CombinedDepthStencil));
        glBindTexture(GL_TEXTURE_2D, target->texture());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    if (!stretch) {
        stretch = new QOpenGLTextureBlitter;
        stretch->create();
    }
    target->bind();
    drawScene(frame);
    const QSize window = pixelSize();
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    glViewport(0, 0, window.width(), window.height());
    stretch->bind();
    stretch->blit(target->texture(), QMatrix4x4(), QOpenGLTextureBlitter::OriginBottomLeft);
    stretch->release();
}

void QtVelmora::setUniforms(const QSize &pixels)
{
    ScenePipeline::setUniforms(program, pixels, SceneClock(choice.mode()).at(clock->elapsed()));
}

void QtVelmora::frameMeasured(double milliseconds)
{
    // A frame drawn at every pixel for a copy says nothing of the scale's.
    if (everyPixel)
        return;
    const double before = scale.scale();
    scale.measured(milliseconds);
    if (scale.scale() != before)
        qCDebug(renderScaleLog, "scale %.3f: %dx%d of %dx%d, frames cost %.1f ms", scale.scale(),
                scale.pixels(pixelSize()).width(), scale.pixels(pixelSize()).height(), pixelSize().width(),
                pixelSize().height(), milliseconds);
}

double QtVelmora::renderScale() const
{
    return scale.scale();
}

QImage QtVelmora::fullFrame()
{
    everyPixel = true;
    const QImage frame = grabFramebuffer();
    everyPixel = false;
    return frame;
}

// Minimised, hidden with its dialog or on a display that is off, a window
// would draw for nobody. Its clock runs on meanwhile.
bool QtVelmora::isSeen() const
{
    const QWindow *shown = window()->windowHandle();
    return !displayOff && isVisible() && shown && shown->isExposed();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
bool QtVelmora::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
#else
bool QtVelmora::nativeEvent(const QByteArray &eventType, void *message, long *result)
#endif
{
    if (eventType == "windows_generic_MSG") {
        switch (displaypower::stateIn(message)) {
        case displaypower::State::Off:
            followDisplay(false);
            break;
        case displaypower::State::On:
        case displaypower::State::Dimmed:
            followDisplay(true);
            break;
        case displaypower::State::Unknown:
            break;
        }
    }
    return QOpenGLWidget::nativeEvent(eventType, message, result);
}

// With the display off even the timer rests: its ticks alone would keep
// the processor busy. Back on, the next tick draws.
void QtVelmora::followDisplay(bool on)
{
    displayOff = !on;
    if (!on && frameTimer) {
        killTimer(frameTimer);
        frameTimer = 0;
    } else if (on && !frameTimer && isValid()) {
        frameTimer = startTimer(framePeriodMs);
    }
}

void QtVelmora::watchOutputs()
{
    outputs = outputpower::watch();
    const int descriptor = outputpower::descriptor(outputs);
    if (descriptor < 0)
        return;
    outputNews = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(outputNews, &QSocketNotifier::activated, this, [this] { followOutput(); });
    followOutput();
}

void QtVelmora::followOutput()
{
    if (!outputpower::read(outputs)) {
        outputNews->setEnabled(false);
        outputNews->deleteLater();
        outputNews = nullptr;
        reportFailure(QStringLiteral("Wayland: the connection that tells the outputs' power broke; "
                                     "the scene is drawn whatever their power."));
        followDisplay(true);
        return;
    }
    const QScreen *screen = window()->windowHandle() ? window()->windowHandle()->screen() : nullptr;
    if (!screen)
        return;
    switch (outputpower::stateOf(outputs, screen->name().toUtf8().constData())) {
    case outputpower::State::Off:
        followDisplay(false);
        break;
    case outputpower::State::On:
        followDisplay(true);
        break;
    case outputpower::State::Unknown:
        break;
    }
}

void QtVelmora::loadScene()
{
    makeCurrent();

    replace(texture, ScenePipeline::newTexture(choice.mode()));

    if (program)
        program->release();
    replace(program, new QOpenGLShaderProgram(this));
    if (!ScenePipeline::build(program, choice.mode()))
        reportFailure(program->log(), FailureKept::InTheLog);
    scale.sceneChanged();
}

void QtVelmora::timerEvent(QTimerEvent *event)
{
    QOpenGLWidget::timerEvent(event);
    if (isSeen() && scale.draws())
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
