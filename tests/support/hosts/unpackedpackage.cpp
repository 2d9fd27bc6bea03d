/*
 * Extracts the Debian package with dpkg-deb in the constructor and builds command lines that run a
 * program with the package mounted over /usr. The extracted tree lives as long as the object, so a
 * process prepared by runInstalled() must not outlive it. runInstalled() only configures the
 * process; the caller starts it.
 */
#include "support/hosts/unpackedpackage.h"

#include "support/files/programs.h"
#include "support/hosts/unprivileged.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

UnpackedPackage::UnpackedPackage()
{
    openToOthers(root.path());
    QProcess dpkg;
    dpkg.setProcessChannelMode(QProcess::ForwardedChannels);
    dpkg.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), programs::debianPackage(), root.path()});
    unpacked = dpkg.waitForFinished(60000) && dpkg.exitStatus() == QProcess::NormalExit && dpkg.exitCode() == 0;
}

bool UnpackedPackage::isUnpacked() const
{
    return unpacked;
}

QString UnpackedPackage::path(const QString &installed) const
{
    return root.path() + installed;
}

void UnpackedPackage::runInstalled(QProcess &process, const QString &user, const QString &program,
                                   const QStringList &arguments) const
{
    // The shell lays the package over /usr, then becomes the program: its
    // process id stays the program's.
    const QString overlay = QStringLiteral("mount -t overlay velmora7 -o lowerdir=\"$1/usr\":/usr /usr && shift && exec \"$@\"");
    QStringList command;
    if (::geteuid() == 0) {
        // The user change is part of the inner command, which runs after the mount, because
        // mounting still needs root.
        runAsUser(process, user, program, arguments);
        command << QStringLiteral("--mount") << QStringLiteral("--propagation") << QStringLiteral("private");
    } else {
        // Root of a user namespace mounts; a user namespace inside it gives
        // the program its own user back.
        process.setProgram(QStringLiteral("unshare"));
        process.setArguments(QStringList{QStringLiteral("--user"),
                                         QStringLiteral("--map-user=%1").arg(::getuid()),
                                         QStringLiteral("--map-group=%1").arg(::getgid()), program}
                             + arguments);
        command << QStringLiteral("--user") << QStringLiteral("--map-root-user") << QStringLiteral("--mount");
    }
    // Takes the inner program before the outer unshare replaces it. The shell gets the root folder
    // as $1 for lowerdir, where the package comes before the system's /usr and so wins; shift then
    // leaves just the program and its arguments.
    command << QStringLiteral("--") << QStringLiteral("sh") << QStringLiteral("-c") << overlay << QStringLiteral("sh")
            << root.path() << process.program();
    process.setProgram(QStringLiteral("unshare"));
    process.setArguments(command + process.arguments());
}
