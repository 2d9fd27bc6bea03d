/*
 * Runs a copied executable from a temporary folder on a virtual display and reports its windows
 * and how it ended. The constructor copies the program and may write its settings beside it;
 * runAs() and setLanguage() store choices that start() reads, so they must come before it. After
 * start(), waitForWindows() and endsCleanly() follow the process by its id and state.
 */
#include "support/userprocess.h"

#include "support/virtualdisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <pwd.h>

UserProcess::UserProcess(int storedMode)
{
    const QString installed = filePath(QStringLiteral("Velmora7"));
    QFile::copy(QString::fromLocal8Bit(qgetenv("VELMORA_EXECUTABLE")), installed);
    // Only NoSettings skips the file; other values are written as they are, so 3 gives Mode=3.
    if (storedMode != NoSettings) {
        QFile settings(filePath(QStringLiteral("Velmora.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write(QStringLiteral("[General]\nMode=%1\n").arg(storedMode).toLatin1());
    }
    saver.setProgram(installed);
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
}

UserProcess::~UserProcess()
{
    // A program still running is killed outright before its folder goes away with the object.
    if (saver.state() != QProcess::NotRunning) {
        saver.kill();
        saver.waitForFinished(5000);
    }
}

QString UserProcess::folder() const
{
    return directory.path();
}

QString UserProcess::filePath(const QString &name) const
{
    return directory.filePath(name);
}

void UserProcess::start(const VirtualDisplay &display, const QStringList &arguments)
{
    QProcessEnvironment environment = display.environment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Inserted after the defaults, so that variables from setLanguage() win over C.UTF-8, and
    // those just removed can return.
    environment.insert(language);
    if (!userHome.isEmpty()) {
        environment.insert(QStringLiteral("HOME"), userHome);
        // Set explicitly, since a value inherited from the test's environment would lead the
        // program to another configuration folder.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), userHome + QStringLiteral("/.config"));
    }
    saver.setProcessEnvironment(environment);
    saver.setArguments(arguments);
    // Replaces the program set in the constructor, which becomes an argument of setpriv.
    if (!userName.isEmpty()) {
        // setpriv replaces itself with the program, so the process id stays
        // the program's own. An unknown user makes setpriv fail.
        const passwd *account = getpwnam(userName.toLocal8Bit().constData());
        const QString group = account ? QString::number(account->pw_gid) : userName;
        saver.setProgram(QStringLiteral("setpriv"));
        saver.setArguments(QStringList{QStringLiteral("--reuid=") + userName, QStringLiteral("--regid=") + group,
                                       QStringLiteral("--clear-groups"), filePath(QStringLiteral("Velmora7"))}
                           + arguments);
    }
    saver.start();
    saver.waitForStarted();
}

void UserProcess::runAs(const QString &home, const QString &user)
{
    userHome = home;
    userName = user;
}

void UserProcess::setLanguage(const QProcessEnvironment &variables)
{
    language = variables;
}

QStringList UserProcess::waitForWindows(const VirtualDisplay &display, int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    QStringList windows;
    do {
        const QByteArray found = display.run(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(saver.processId())});
        windows = QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // On a timeout the last result is returned, perhaps with fewer than count windows, so the
        // caller has to check the size.
        if (windows.size() >= count)
            return windows;
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return windows;
}

bool UserProcess::endsCleanly(int timeoutMs)
{
    // Checked first, because a program that never started is also NotRunning and its exit values
    // would say nothing.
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
