#include "app/applicationsettings.h"
#include "app/scenewindows.h"
#include "app/sessionend.h"
#include "app/startmode.h"
#include "app/translations.h"
#include "app/windowloss.h"
#include "dialogs/qtsettings.h"
#include "platform/displaycheck.h"
#include "platform/hostwindow.h"
#include "render/scenetable.h"
#include "settings/failurelog.h"
#include "saver/screencover.h"

#ifdef Q_OS_UNIX
#include "app/displayplatform.h"
#include "app/quitsignals.h"
#include "app/saverenvironment.h"
#include "app/saverlock.h"
#endif

#include <QApplication>
#include <QList>
#include <QLocale>
#include <QScreen>
#include <QWindow>
#include <QSharedPointer>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Windows = QList<QSharedPointer<QWidget>>;

// The scene a --scene value asks for; -1 for the settings file's, after a
// word on what went wrong.
int sceneAskedFor(const QString &value)
{
    if (value.isNull())
        return -1;
    const int mode = sceneModeNamed(value);
    if (mode >= 0)
        return mode;
    QStringList names;
    for (int scene = 0; scene < sceneCount; ++scene)
        names << sceneName(scene).toLower();
    reportFailure(QStringLiteral("\"%1\" is no scene: --scene takes %2 or a number from 0 to %3. "
                                 "Showing the scene from the settings file.")
                      .arg(value, names.join(QStringLiteral(", ")), QString::number(sceneCount - 1)));
    return -1;
}

// A window for the screen, given the screen and the screen's geometry
// before it is shown: without a window manager, showFullScreen() alone
// would not size it, and screens that each start at the origin (separate X
// screens) or scale differently tell their windows apart only by the screen
// itself. It follows the screen's geometry from then on.
QWidget *addWindow(Windows &windows, QScreen *screen, const SceneWindows &made, WindowLoss &loss)
{
    QWidget *window = made.newScreenWindow();
    windows.append(QSharedPointer<QWidget>(window));
    window->winId();
    loss.watch(window);
    window->windowHandle()->setScreen(screen);
    screencover::cover(window->windowHandle(), screen);
    window->setGeometry(screen->geometry());
    QObject::connect(screen, &QScreen::geometryChanged, window,
                     [window](const QRect &geometry) { window->setGeometry(geometry); });
    return window;
}

// Every window exists before any is shown.
void showOnEveryScreen(Windows &windows, const SceneWindows &made, WindowLoss &loss)
{
    for (QScreen *screen : QGuiApplication::screens())
        addWindow(windows, screen, made, loss);
    for (const QSharedPointer<QWidget> &window : windows)
        window->showFullScreen();
}

// Screens that come while the saver runs get a window at once; a screen
// that goes takes its window with it. `context` ends the following.
void followScreens(Windows &windows, const SceneWindows &made, WindowLoss &loss, QObject *context)
{
    QObject::connect(qApp, &QGuiApplication::screenAdded, context, [&windows, &made, &loss](QScreen *screen) {
        addWindow(windows, screen, made, loss)->showFullScreen();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, context, [&windows](QScreen *screen) {
        windows.erase(std::remove_if(windows.begin(), windows.end(),
                                     [screen](const QSharedPointer<QWidget> &window) {
                                         return window->windowHandle()->screen() == screen;
                                     }),
                      windows.end());
    });
}

// A single window of the entry's own: shown, kept through the event loop
// and deleted once the loop has returned.
int runAlone(QWidget *window, WindowLoss &loss, quint64 owner = 0)
{
    loss.watch(window);
    window->show();
    // Windows' Screen Saver Settings names itself after /c:; its dialog owns
    // the settings as every screensaver's.
    if (owner && hostwindow::setOwner(hostwindow::Handle(window->winId()), hostwindow::Handle(owner)))
        window->activateWindow();
    const int result = QApplication::exec();
    delete window;
    return result;
}

// X hosts name a window that exists before they start the program: one
// that does not is named on standard error, and the run ends as usual.
bool isHostWindow(const QString &text, hostwindow::Handle host)
{
    if (hostwindow::isWindow(host))
        return true;
    reportFailure(QStringLiteral("\"%1\" names no window to show the scene in.").arg(text));
    return false;
}

// Hosts on X end a saver with SIGTERM, a terminal with SIGINT, the
// session's end with SIGTERM or SIGHUP: each ends it as any ordinary end
// does, with status 0, and the dialog stores its choice as it goes.
void quitOnTerminationSignals()
{
#ifdef Q_OS_UNIX
    new QuitSignals(qApp);
#endif
}

} // namespace

// Locals go in reverse order of declaration: the following of screens, the
// full-screen windows, their maker, the watch on windows destroyed from
// outside, then the arguments, the translations, the application object and
// the saver's lock.
int main(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    QStringList givenArguments;
    for (int argument = 0; argument < argc; ++argument)
        givenArguments << QString::fromLocal8Bit(argv[argument]);
    const StartMode givenMode = startRequestFor(givenArguments, qEnvironmentVariable("XSCREENSAVER_WINDOW")).mode;
    const bool onWayland = chooseDisplayPlatform(givenMode);
#endif
    const std::string missingDisplay = displaycheck::missingDisplay();
    if (!missingDisplay.empty()) {
#ifdef Q_OS_UNIX
        if (needsXWindow(givenMode)) {
            reportFailure(QStringLiteral("the scene needs an X window to go into: %1")
                              .arg(QString::fromStdString(missingDisplay)));
            return 1;
        }
#endif
        reportFailure(QString::fromStdString(missingDisplay));
        return 1;
    }
    applyStartUpSettings();
#ifdef Q_OS_UNIX
    // The dialog too: without a session bus it would start one that
    // outlives it.
    prepareSaverEnvironment();
    // An idle daemon that fires again while the saver runs starts no second.
    std::optional<SaverLock> saverLock;
    if (onWayland && givenMode == StartMode::Screensaver) {
        saverLock.emplace();
        if (!saverLock->isHeld())
            return 0;
    }
#endif
    QApplication application(argc, argv);
    // Named after the program whatever link started it (XScreenSaver's and
    // MATE's velmora7), so every use finds the settings in one folder.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora7"));
    applyApplicationSettings();
    const Translations translations(QLocale::system().uiLanguages());
    const QStringList arguments = QCoreApplication::arguments();
    const StartRequest request = startRequestFor(arguments, qEnvironmentVariable("XSCREENSAVER_WINDOW"));

    quitOnTerminationSignals();
    WindowLoss loss;
    if (request.mode == StartMode::Settings) {
        // Deleting the dialog stores the chosen scene, before the
        // application object goes; the session's end stores it at once.
        QtSettings *dialog = new QtSettings(nullptr);
        const SessionEnd sessionEnd([dialog] { dialog->storeChoice(); });
        return runAlone(dialog, loss, settingsOwnerFor(arguments));
    }
    const SceneWindows made(sceneAskedFor(request.scene));
    const hostwindow::Handle host = hostWindowFor(request.window);
    Windows windows;
    QObject screens;
    switch (request.mode) {
    case StartMode::Screensaver:
        showOnEveryScreen(windows, made, loss);
        // With no screen nothing could ever end the run.
        if (windows.isEmpty())
            return 0;
        followScreens(windows, made, loss, &screens);
        break;
    case StartMode::Preview:
        return runAlone(made.newHostWindow(host, HostTie::Size::Kept), loss);
    case StartMode::Hosted:
        if (!isHostWindow(request.window, host))
            return 0;
        return runAlone(made.newHostWindow(host, HostTie::Size::Followed), loss);
    case StartMode::Settings:
        break; // the dialog, above
    }
    return QApplication::exec();
}
