/*
 * Runs an installed copy of the program as a child process and drives it from outside with xdotool
 * and the clipboard. The setters for home, user and variables only store their values; start()
 * layers them over the display's environment, so they must be called before it. Windows are found
 * by the child's process id, so the window queries need a started process.
 */
#include "support/x/userprocess.h"

#include "support/x/polling.h"
#include "support/files/programs.h"
#include "support/hosts/unprivileged.h"
#include "support/x/virtualdisplay.h"

UserProcess::UserProcess(int storedMode)
    : installation(programs::velmora(), storedMode)
{
    saver.setProgram(program());
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
}

UserProcess::~UserProcess()
{
    if (saver.state() != QProcess::NotRunning) {
        saver.kill();
        saver.waitForFinished(5000);
    }
}

QString UserProcess::folder() const
{
    return installation.folder();
}

QString UserProcess::program() const
{
    return installation.program();
}

void UserProcess::start(const VirtualDisplay &display, const QStringList &arguments)
{
    QProcessEnvironment environment = display.environment();
    // These variables outrank LANG when the language of messages is chosen, so they must go for
    // the LANG set below to count.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // The order decides who wins: a test's own variables replace the defaults above, unset names
    // remove even those, and the home set by runAs() comes last and overrides both.
    environment.insert(extraEnvironment);
    for (const QString &name : unsetNames)
        environment.remove(name);
    if (!userHome.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), userHome);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), userHome + QStringLiteral("/.config"));
    }
    saver.setProcessEnvironment(environment);
    // start() below takes no arguments, so the program and its arguments must be in place on the
    // process by then.
    runAsUser(saver, userName, program(), arguments);
    saver.start();
    saver.waitForStarted();
}

void UserProcess::runAs(const QString &home, const QString &user)
{
    userHome = home;
    userName = user;
}

void UserProcess::setEnvironment(const QProcessEnvironment &variables)
{
    extraEnvironment = variables;
}

void UserProcess::unsetVariables(const QStringList &names)
{
    unsetNames = names;
}

QStringList UserProcess::waitForWindows(const VirtualDisplay &display, int count, int timeoutMs) const
{
    QStringList windows;
    pollUntil(
        [&] {
            const QByteArray found = display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--pid"), QString::number(saver.processId())});
            windows = QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return windows.size() >= count;
        },
        timeoutMs);
    // After a timeout this is the last search's result, which may hold fewer than `count` windows.
    return windows;
}

QString UserProcess::focusedDialog(const VirtualDisplay &display) const
{
    const QStringList windows = waitForWindows(display, 1);
    // Two or more windows leave open which one is the dialog, so they give an empty string just as
    // none does.
    if (windows.size() != 1)
        return QString();
    display.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()});
    return windows.first();
}

bool UserProcess::endsCleanly(int timeoutMs)
{
    // Checked first because a process that failed to start is also not running, with exit code 0
    // and a normal exit status, and would pass the checks below as a clean end.
    if (saver.error() == QProcess::FailedToStart) {
        qWarning("the program never started");
        return false;
    }
    // waitForFinished() fails for a process that has already ended, which a
    // quick exit during an earlier wait of the test's own makes likely.
    if (saver.state() != QProcess::NotRunning && !saver.waitForFinished(timeoutMs)) {
        qWarning("the program still runs after %d ms", timeoutMs);
        return false;
    }
    if (saver.exitStatus() != QProcess::NormalExit || saver.exitCode() != 0) {
        qWarning("the program ended with %s, status %d",
                 saver.exitStatus() == QProcess::CrashExit ? "a crash" : "an exit", saver.exitCode());
        return false;
    }
    return true;
}

QProcess &UserProcess::process()
{
    return saver;
}

QImage UserProcess::copiedFrame(const VirtualDisplay &display, const QString &window) const
{
    // An empty clipboard first, so a frame copied earlier is never taken
    // for this one.
    display.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("/dev/null")});
    if (!window.isEmpty())
        display.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    // Without a window argument xdotool sends the key to whatever has the focus, so the focus has
    // to be set before this.
    display.xdotool({QStringLiteral("key"), QStringLiteral("s")});
    QImage frame;
    pollUntil(
        [&] {
            // The program answers the key in its own time; a null image means that nothing has
            // been copied yet, and the poll tries again for up to ten seconds.
            frame = display.clipboardImage();
            return !frame.isNull();
        },
        10000, 200);
    return frame;
}
