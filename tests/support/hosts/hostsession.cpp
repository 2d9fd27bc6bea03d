/*
 * Gives the programs a test starts a temporary home, an environment and a session bus of their
 * own, and later tells what they left behind. The constructor builds these in a fixed order and
 * then records the home's contents, against which addedToHome() compares. Processes are recognised
 * by the HOME they were started with, which the searches and the destructor's clean-up both rely
 * on.
 */
#include "support/hosts/hostsession.h"

#include "support/files/files.h"
#include "support/x/polling.h"
#include "support/hosts/sessionbus.h"
#include "support/hosts/unpackedpackage.h"
#include "support/hosts/unprivileged.h"
#include "support/x/virtualdisplay.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// Files the tests make for the user become the user's.
bool giveToUser(const QString &path)
{
    // Without a separate user the files already belong to the right account.
    if (unprivilegedUser().isEmpty())
        return true;
    const passwd *account = ::getpwnam(unprivilegedUser().toLocal8Bit().constData());
    return account && ::chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) == 0;
}

QByteArray procFile(qint64 pid, const char *name)
{
    return readFile(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
}

// Folders in /proc with a wholly numeric name are processes. One may end right after it is listed,
// so callers must cope with its files being gone.
QList<qint64> allProcesses()
{
    QList<qint64> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number)
            pids << pid;
    }
    return pids;
}

} // namespace

HostSession::HostSession(const VirtualDisplay &display)
{
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    giveToUser(folder.path());
    variables = display.environment();
    // The display's own session settings would lead programs out of this home. The loop runs over
    // a copy of the names, so removing is fine, and it must come before XDG_CACHE_HOME and the bus
    // address are set below, or it would drop them.
    for (const QString &variable : variables.keys()) {
        if (variable.startsWith(QLatin1String("XDG_")) || variable.startsWith(QLatin1String("DBUS_")))
            variables.remove(variable);
    }
    variables.insert(QStringLiteral("HOME"), folder.path());
    // Mesa finds the cache folder from the account, not from HOME, and the
    // tests' account has no home of its own.
    variables.insert(QStringLiteral("XDG_CACHE_HOME"), folder.path() + QStringLiteral("/.cache"));
    // The user's configuration folder, as homes have one, and temporary
    // files in the home too, where what a run leaves shows.
    addToHome(QStringLiteral("/.config/.keep"), QByteArray());
    addToHome(QStringLiteral("/tmp/.keep"), QByteArray());
    variables.insert(QStringLiteral("TMPDIR"), folder.path() + QStringLiteral("/tmp"));
    // The bus starts with the variables as they stand here, so later changes do not reach it.
    bus = std::make_unique<SessionBus>(variables, unprivilegedUser());
    variables.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    // Last, so that the folders made above do not count as added by a run.
    markHome();
}

// A test that failed half-way leaves the host's daemons and the saver
// running, and they would hold the test's output, and so ctest, open.
HostSession::~HostSession()
{
    for (const QString &process : processesLeft())
        ::kill(pid_t(process.section(QLatin1Char(' '), 0, 0).toLongLong()), SIGKILL);
}

bool HostSession::isReady() const
{
    return folder.isValid() && !bus->address().isEmpty();
}

QString HostSession::home() const
{
    return folder.path();
}

// `path` starts with a slash, as it is appended to the home's path as it is.
bool HostSession::addToHome(const QString &path, const QByteArray &bytes) const
{
    const QString file = folder.path() + path;
    QDir().mkpath(QFileInfo(file).path());
    bool given = writeFile(file, bytes);
    // Climbs from the file to just below the home, so new folders change owner too: for
    // "/.config/.keep" first .keep, then .config. The first failure ends it.
    for (QString part = file; given && part.size() > folder.path().size(); part = QFileInfo(part).path())
        given = giveToUser(part);
    return given;
}

QProcessEnvironment HostSession::environment() const
{
    return variables;
}

void HostSession::setVariable(const QString &name, const QString &value)
{
    // A null value removes the variable, while an empty but non-null one sets it to nothing.
    if (value.isNull())
        variables.remove(name);
    else
        variables.insert(name, value);
}

// Sets the process up without starting it; `command` needs at least the program's name.
void HostSession::prepare(QProcess &process, const QStringList &command, const UnpackedPackage *package) const
{
    process.setProcessEnvironment(variables);
    if (package)
        package->runInstalled(process, unprivilegedUser(), command.first(), command.mid(1));
    else
        runAsUser(process, unprivilegedUser(), command.first(), command.mid(1));
}

// False on a failed start, a timeout, a crash or a non-zero exit code.
bool HostSession::run(const QStringList &command, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    prepare(tool, command);
    tool.start();
    return tool.waitForFinished(timeoutMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void HostSession::markHome()
{
    marked = entriesBelow(folder.path());
}

// Reports new paths only: a file that was there at the mark and has since changed does not show.
QStringList HostSession::addedToHome() const
{
    QStringList added;
    for (const QString &entry : entriesBelow(folder.path())) {
        if (!marked.contains(entry) && !isTheProgramsInHome(entry))
            added << entry;
    }
    return added;
}

QStringList HostSession::processesLeft() const
{
    // Compared as a whole entry, so a home whose path merely begins with this one does not match.
    const QByteArray home = "HOME=" + QFile::encodeName(folder.path());
    QStringList left;
    for (const qint64 pid : allProcesses()) {
        const QList<QByteArray> environment = procFile(pid, "environ").split('\0');
        // Each entry is the pid, a space and the command line, as in "412 sleep 60"; the
        // destructor and processesRunning() split it at the first space.
        if (isRunning(pid) && environment.contains(home) && !environment.contains("VELMORA_TEST_BUS=1"))
            left << QStringLiteral("%1 %2").arg(pid).arg(QString::fromLocal8Bit(procFile(pid, "cmdline").replace('\0', ' ')));
    }
    return left;
}

// Searches the command line alone, so digits in `text` cannot match a pid.
QList<qint64> HostSession::processesRunning(const QString &text) const
{
    QList<qint64> pids;
    for (const QString &process : processesLeft()) {
        if (process.section(QLatin1Char(' '), 1).contains(text))
            pids << process.section(QLatin1Char(' '), 0, 0).toLongLong();
    }
    return pids;
}

// Returns an empty list if no such process turns up before the polling ends.
QList<qint64> HostSession::waitForProcesses(const QString &text) const
{
    QList<qint64> pids;
    pollUntil(
        [&] {
            pids = processesRunning(text);
            return !pids.isEmpty();
        },
        20000, 50);
    return pids;
}

bool HostSession::isRunning(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    // The state letter follows the command name, as in "412 (my prog) S". The name may hold spaces
    // and brackets itself, hence the search for the last bracket. Z marks a process that has ended
    // but is not yet collected by its parent, which does not count as running.
    const int state = stat.lastIndexOf(')') + 2;
    return !stat.isEmpty() && state < stat.size() && stat.at(state) != 'Z';
}
