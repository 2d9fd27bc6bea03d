#include "render/qtvelmora.h"

#include "render/openglsupport.h"
#include "render/qvgeometryrectangle.h"
#include "render/sceneclock.h"
#include "render/scenepipeline.h"
#include "render/scenesettings.h"
#include "render/scenetable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QWindow>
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

QWidget *newWhiteWidget(QWidget *parent, Qt::WindowFlags flags)
{
    QWidget *widget = new QWidget(parent, flags);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

bool isInput(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseButtonPress
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove
        || type == QEvent::Wheel;
}

} // namespace

// Where the scenes cannot be drawn, a child renderer's stand-in takes its
// place under the parent: the renderer itself has none, as an OpenGL widget
// anywhere in a window has the whole window drawn with OpenGL.
QtVelmora::QtVelmora(QWidget *parent)
    : QOpenGLWidget(OpenGLSupport::shortfall().isEmpty() ? parent : nullptr)
    , settingsPath(settingsPathInUse())
    , logPath(programLogPath())
    , currentMode(defaultSceneMode)
    , clock(nullptr)
    , geometry(nullptr)
    , program(nullptr)
    , texture(nullptr)
    , standIn(nullptr)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    replace(clock, new QElapsedTimer);
    replace(geometry, new QvGeometryRectangle(this));
    loadSettings();
    const QString shortfall = OpenGLSupport::shortfall();
    if (shortfall.isEmpty())
        return;
    writeFailureLog(shortfall);
    // A window's stand-in is a window of its own, not one owned by this
    // hidden one: Windows would not activate it.
    if (!parent) {
        standIn = newWhiteWidget(nullptr, Qt::Window);
        standIn->installEventFilter(this);
        return;
    }
    standIn = newWhiteWidget(parent, Qt::Widget);
    standIn->setMinimumSize(sizeHint());
    standIn->setSizePolicy(sizePolicy());
    // The parent owns the renderer through its stand-in.
    connect(standIn, &QObject::destroyed, this, [this] { delete this; });
}

QtVelmora::~QtVelmora()
{
    if (standIn && !standIn->parent())
        delete standIn;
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
    // Before the first show there is no context yet: the scene is built
    // with it.
    if (isValid())
        loadScene();
}

void QtVelmora::loadSettings()
{
    currentMode = readSceneMode(settingsPath, currentMode);
}

void QtVelmora::saveSettings()
{
    const QString written = writeSceneMode(settingsPath, currentMode);
    // A choice is never lost silently.
    if (written.isEmpty())
        writeFailureLog(QStringLiteral("The scene choice %1 could not be saved to %2 or %3.")
                            .arg(currentMode)
                            .arg(settingsPath, userSettingsPath()));
    else
        settingsPath = written;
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
    // program for them only floods the console with warnings.
    if (program->isLinked())
        setUniforms();
    texture->bind(0);
    ScenePipeline::drawRectangle(geometry, pixelSize());
}

void QtVelmora::setUniforms()
{
    ScenePipeline::setUniforms(program, pixelSize(), SceneClock(currentMode).at(clock->elapsed()));
}

void QtVelmora::loadScene()
{
    if (!OpenGLSupport::shortfall().isEmpty())
        return;
    makeCurrent();

    replace(texture, ScenePipeline::newTexture(currentMode));

    if (program)
        program->release();
    replace(program, new QOpenGLShaderProgram(this));
    if (!ScenePipeline::build(program, currentMode))
        writeFailureLog(program->log());
}

void QtVelmora::writeFailureLog(const QString &log)
{
    // Where the last log went when that still takes it, else the user's
    // folder; with neither, the debug output is the last place left.
    const QString written = writeSceneLog(logPath, log.toUtf8());
    if (written.isEmpty())
        qWarning().noquote() << "Velmora.log could not be written:" << log;
    else
        logPath = written;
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

QWidget *QtVelmora::shownWidget()
{
    if (!standIn)
        return this;
    // Flags set on a window that already has its native window would make
    // a new one, losing where it was placed.
    if (standIn->isWindow() && !standIn->testAttribute(Qt::WA_WState_Created))
        standIn->setWindowFlags(windowFlags());
    return standIn;
}

QImage QtVelmora::frame()
{
    return standIn ? standIn->grab().toImage() : grabFramebuffer();
}

// Shown, this widget would draw with OpenGL, and so would the whole window
// it is composed into: its stand-in is shown instead.
void QtVelmora::setVisible(bool visible)
{
    if (OpenGLSupport::shortfall().isEmpty()) {
        QOpenGLWidget::setVisible(visible);
        return;
    }
    if (visible)
        showStandIn();
    else
        standIn->setVisible(false);
}

void QtVelmora::showStandIn()
{
    if (standIn->isVisible())
        return;
    if (standIn->isWindow()) {
        shownWidget();
        standIn->setCursor(cursor());
        standIn->setFocusPolicy(Qt::StrongFocus);
        standIn->setMouseTracking(hasMouseTracking());
        standIn->setAttribute(Qt::WA_ShowWithoutActivating, testAttribute(Qt::WA_ShowWithoutActivating));
        standIn->setGeometry(QWidget::geometry());
        if (windowHandle()) {
            standIn->winId();
            standIn->windowHandle()->setScreen(windowHandle()->screen());
        }
        standIn->setWindowState(windowState());
    }
    standIn->setVisible(true);
    // As showFullScreen() activates the window it shows; queued, as it
    // goes on to activate this hidden widget's window.
    if (windowState() & Qt::WindowFullScreen)
        QMetaObject::invokeMethod(standIn, &QWidget::activateWindow, Qt::QueuedConnection);
}

// The user's input and the show reach this widget as if it were on screen.
bool QtVelmora::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == standIn && (isInput(event->type()) || event->type() == QEvent::Show))
        QCoreApplication::sendEvent(this, event);
    return QOpenGLWidget::eventFilter(watched, event);
}

// On Windows a window with its native window gets its resizes at once, shown
// or not, and the OpenGL widget creates its context on any of them.
void QtVelmora::resizeEvent(QResizeEvent *event)
{
    if (OpenGLSupport::shortfall().isEmpty())
        QOpenGLWidget::resizeEvent(event);
    else
        QWidget::resizeEvent(event);
}

bool QtVelmora::event(QEvent *event)
{
    // The OpenGL widget would create its context on a show.
    if (!OpenGLSupport::shortfall().isEmpty())
        return QWidget::event(event);
    return QOpenGLWidget::event(event);
}
