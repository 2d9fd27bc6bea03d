// velmora-settingsprobe: the renderer's settings steps alone, run from a
// folder of the test's making as a user without privileges would run the
// program. "read" prints the mode the program would show; "write N" stores a
// new choice and prints the file it landed in (nothing when none took it).
#include "settings/scenesettings.h"
#include "render/scenetable.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The program's own name, whatever the copy is called, so it finds the
    // user's file where the program does.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora7"));
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() == 2 && arguments[1] == QLatin1String("read")) {
        out << readSceneMode(settingsPathInUse(), defaultSceneMode) << '\n';
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == QLatin1String("write")) {
        out << writeSceneMode(settingsPathInUse(), arguments[2].toInt()) << '\n';
        return 0;
    }
    QTextStream(stderr) << "usage: velmora-settingsprobe read | write MODE\n";
    return 2;
}
