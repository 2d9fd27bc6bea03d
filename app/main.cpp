#include "app/applicationsettings.h"
#include "app/startmode.h"
#include "app/translations.h"
#include "dialogs/qtsettings.h"
#include "windows/qtmain.h"
#include "windows/qtpreview.h"

#include <QApplication>
#include <QList>
#include <QLocale>
#include <QScreen>
#include <QWindow>
#include <QSharedPointer>

namespace {

// Every window gets its screen and the screen's geometry before any is
// shown: without a window manager, showFullScreen() alone would not size
// them, and screens that each start at the origin (separate X screens) or
// scale differently tell their windows apart only by the screen itself.
void showOnEveryScreen(QList<QSharedPointer<QtMain>> &windows)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        windows.append(QSharedPointer<QtMain>(new QtMain(nullptr)));
        windows.last()->winId();
        windows.last()->windowHandle()->setScreen(screen);
        windows.last()->setGeometry(screen->geometry());
    }
    for (const QSharedPointer<QtMain> &window : windows)
        window->showFullScreen();
}

// A single window of the entry's own: shown, kept through the event loop
// and deleted once the loop has returned.
int runAlone(QWidget *window)
{
    window->show();
    const int result = QApplication::exec();
    delete window;
    return result;
}

} // namespace

// Locals go in reverse order of declaration: the full-screen windows, then
// the arguments, the translations and the application object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    applyApplicationSettings();
    const Translations translations(QLocale::system().uiLanguages());
    const QStringList arguments = QCoreApplication::arguments();
    QList<QSharedPointer<QtMain>> windows;

    switch (startModeFor(arguments)) {
    case StartMode::Screensaver:
        showOnEveryScreen(windows);
        // With no screen nothing could ever end the run.
        if (windows.isEmpty())
            return 0;
        break;
    case StartMode::Preview:
        return runAlone(new QtPreview(arguments.at(2), nullptr));
    case StartMode::Settings:
        // Deleting the dialog stores the chosen scene, before the
        // application object goes.
        return runAlone(new QtSettings(nullptr));
    }
    return QApplication::exec();
}
