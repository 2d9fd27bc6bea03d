#include "app/applicationsettings.h"
#include "app/startmode.h"
#include "app/translations.h"
#include "dialogs/qtsettings.h"
#include "platform/hostwindow.h"
#include "windows/qtmain.h"
#include "windows/qtpreview.h"

#include <QApplication>
#include <QList>
#include <QLocale>
#include <QScreen>
#include <QWindow>
#include <QSharedPointer>

#include <algorithm>

namespace {

using Windows = QList<QSharedPointer<QtMain>>;

// A window for the screen, given the screen and the screen's geometry
// before it is shown: without a window manager, showFullScreen() alone
// would not size it, and screens that each start at the origin (separate X
// screens) or scale differently tell their windows apart only by the screen
// itself. It follows the screen's geometry from then on.
QtMain *addWindow(Windows &windows, QScreen *screen)
{
    QtMain *window = new QtMain(nullptr);
    windows.append(QSharedPointer<QtMain>(window));
    window->winId();
    window->windowHandle()->setScreen(screen);
    window->setGeometry(screen->geometry());
    QObject::connect(screen, &QScreen::geometryChanged, window,
                     [window](const QRect &geometry) { window->shownWidget()->setGeometry(geometry); });
    return window;
}

// Every window exists before any is shown.
void showOnEveryScreen(Windows &windows)
{
    for (QScreen *screen : QGuiApplication::screens())
        addWindow(windows, screen);
    for (const QSharedPointer<QtMain> &window : windows)
        window->showFullScreen();
}

// Screens that come while the saver runs get a window at once; a screen
// that goes takes its window with it. `context` ends the following.
void followScreens(Windows &windows, QObject *context)
{
    QObject::connect(qApp, &QGuiApplication::screenAdded, context,
                     [&windows](QScreen *screen) { addWindow(windows, screen)->showFullScreen(); });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, context, [&windows](QScreen *screen) {
        windows.erase(std::remove_if(windows.begin(), windows.end(),
                                     [screen](const QSharedPointer<QtMain> &window) {
                                         return window->windowHandle()->screen() == screen;
                                     }),
                      windows.end());
    });
}

// A single window of the entry's own: shown, kept through the event loop
// and deleted once the loop has returned.
int runAlone(QWidget *window, quint64 owner = 0)
{
    window->show();
    // Windows' Screen Saver Settings names itself after /c:; its dialog owns
    // the settings as every screensaver's.
    if (owner && hostwindow::setOwner(hostwindow::Handle(window->winId()), hostwindow::Handle(owner)))
        window->activateWindow();
    const int result = QApplication::exec();
    delete window;
    return result;
}

} // namespace

// Locals go in reverse order of declaration: the following of screens, the
// full-screen windows, then the arguments, the translations and the
// application object.
int main(int argc, char **argv)
{
    applyStartUpSettings();
    QApplication application(argc, argv);
    applyApplicationSettings();
    const Translations translations(QLocale::system().uiLanguages());
    const QStringList arguments = QCoreApplication::arguments();
    Windows windows;
    QObject screens;

    switch (startModeFor(arguments)) {
    case StartMode::Screensaver:
        showOnEveryScreen(windows);
        // With no screen nothing could ever end the run.
        if (windows.isEmpty())
            return 0;
        followScreens(windows, &screens);
        break;
    case StartMode::Preview:
        return runAlone(new QtPreview(arguments.at(2), nullptr));
    case StartMode::Settings:
        // Deleting the dialog stores the chosen scene, before the
        // application object goes.
        return runAlone(new QtSettings(nullptr), settingsOwnerFor(arguments));
    }
    return QApplication::exec();
}
