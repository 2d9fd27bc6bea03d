#include "support/wine/wineuser.h"

#include "support/hosts/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString firstExecutable(const QStringList &names)
{
    for (const QString &name : names) {
        const QString found = name.startsWith(QLatin1Char('/')) ? name : QStandardPaths::findExecutable(name);
        if (!found.isEmpty() && QFileInfo(found).isExecutable())
            return found;
    }
    return QString();
}

QString server()
{
    return firstExecutable({QStringLiteral("wineserver"), QFileInfo(WineUser::loader()).absolutePath() + QStringLiteral("/wineserver")});
}

} // namespace

WineUser::WineUser(const QString &unixUser)
    : unixUser(unixUser)
{
    // Other users must pass through the folder to reach theirs.
    openToOthers(base.path());
    QDir(base.path()).mkpath(QStringLiteral("home"));
}

WineUser::~WineUser()
{
    stopServer();
}

// Debian's wine64 package alone puts its loader outside PATH.
QString WineUser::loader()
{
    return firstExecutable({QStringLiteral("wine64"), QStringLiteral("wine"), QStringLiteral("/usr/lib/wine/wine64")});
}

QString WineUser::path(const QString &name) const
{
    return base.path() + QLatin1Char('/') + name;
}

QProcessEnvironment WineUser::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), path(QStringLiteral("prefix")));
    environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
    // Debian 13's Wine 10 aborts at its start ("free(): invalid pointer")
    // whenever TMPDIR names a folder; the system's temporary folder serves.
    environment.remove(QStringLiteral("TMPDIR"));
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No prompts to install Mono or Gecko.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    return environment;
}

void WineUser::startUnix(QProcess &process, const QString &program, const QStringList &arguments) const
{
    if (process.processEnvironment().isEmpty())
        process.setProcessEnvironment(environment());
    // Another user may not enter the test's own folder (a clone in root's
    // home), and Wine starts nothing from a folder it cannot open.
    if (!unixUser.isEmpty() && process.workingDirectory().isEmpty())
        process.setWorkingDirectory(base.path());
    runAsUser(process, unixUser, program, arguments);
    process.start();
}

void WineUser::start(QProcess &process, const QString &program, const QStringList &arguments) const
{
    startUnix(process, loader(), QStringList{reachable(program)} + arguments);
}

namespace {

// Whether any user may read the file: it, and every folder on its way, open
// to others.
bool openToAnyone(const QString &path)
{
    QFileInfo step(path);
    if (!step.exists() || !(step.permissions() & QFile::ReadOther))
        return false;
    for (QDir folder = step.absoluteDir(); !folder.isRoot(); folder.cdUp()) {
        if (!(QFileInfo(folder.absolutePath()).permissions() & QFile::ExeOther))
            return false;
    }
    return true;
}

} // namespace

// Another user may not reach the build tree (a clone in root's home): the
// Windows programs there are copied into this user's folder first. A
// program installed where others may read it runs from where it is.
QString WineUser::reachable(const QString &program) const
{
    if (unixUser.isEmpty() || !program.startsWith(QLatin1Char('/')) || openToAnyone(program))
        return program;
    const QString copy = path(QStringLiteral("programs/") + QFileInfo(program).fileName());
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile::remove(copy);
    QFile::copy(program, copy);
    return copy;
}

QByteArray WineUser::runUnix(const QString &program, const QStringList &arguments, int *exitCode, int timeoutMs) const
{
    QProcess process;
    startUnix(process, program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QByteArray WineUser::run(const QString &program, const QStringList &arguments, int *exitCode, int timeoutMs) const
{
    return runUnix(loader(), QStringList{reachable(program)} + arguments, exitCode, timeoutMs);
}

bool WineUser::createPrefix(int dotsPerInch) const
{
    int booted = -1;
    int set = -1;
    run(QStringLiteral("wineboot"), {QStringLiteral("-i")}, &booted, 480000);
    run(QStringLiteral("reg"),
        {QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine"), QStringLiteral("/v"), QStringLiteral("Version"),
         QStringLiteral("/d"), QStringLiteral("win10"), QStringLiteral("/f")},
        &set);
    // Setting the DPI waits for the server to go, and with it the registry
    // reaches the prefix's files.
    const bool scaled = setDotsPerInch(dotsPerInch);
    return booted == 0 && set == 0 && scaled;
}

bool WineUser::setDotsPerInch(int dotsPerInch) const
{
    int set = -1;
    run(QStringLiteral("reg"),
        {QStringLiteral("add"), QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"), QStringLiteral("LogPixels"),
         QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(dotsPerInch),
         QStringLiteral("/f")},
        &set);
    // Wine 10 gives each display the DPI of the moment its server listed
    // the displays, and keeps it while that server runs: the next program
    // starts another.
    waitForServer();
    return set == 0;
}

bool WineUser::copyPrefix(const WineUser &from) const
{
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), from.path(QStringLiteral("prefix")), path(QStringLiteral("prefix"))});
    const bool copied = copy.waitForFinished(120000) && copy.exitCode() == 0;
    if (!copied)
        return false;
    // Debian's Wine names its server's folder, the first user's own, in the
    // prefix: the new user's Wine names one of its own.
    QFile::remove(path(QStringLiteral("prefix/wineserver")));
    if (!unixUser.isEmpty()) {
        QProcess own;
        own.start(QStringLiteral("chown"), {QStringLiteral("-R"), unixUser + QStringLiteral(":nogroup"), path(QStringLiteral("prefix")),
                                            path(QStringLiteral("home"))});
        if (!own.waitForFinished(120000) || own.exitCode() != 0)
            return false;
    }
    // Without /run/user/<uid> Debian's Wine names the server's folder in the
    // prefix on its first start, and of two programs starting together there
    // one loses that race and fails: one starts alone first.
    int started = -1;
    run(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("exit")}, &started);
    return started == 0;
}

void WineUser::waitForServer() const
{
    runUnix(server(), {QStringLiteral("-w")});
}

void WineUser::stopServer() const
{
    if (QFile::exists(path(QStringLiteral("prefix"))))
        runUnix(server(), {QStringLiteral("-k")}, nullptr, 30000);
}

QString WineUser::knownFolder(const QString &variable) const
{
    const QString windows = QString::fromLocal8Bit(
                                run(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("echo %%1%").arg(variable)}))
                                .trimmed();
    return QString::fromLocal8Bit(run(QStringLiteral("winepath"), {QStringLiteral("-u"), windows})).trimmed();
}

QString WineUser::windowsPath(const QString &unixPath)
{
    // Wine's drive Z: is the Unix root.
    return QStringLiteral("Z:") + QString(unixPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}
