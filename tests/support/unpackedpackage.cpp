/*
 * Extracts the Debian package into a temporary folder in the constructor and maps installed paths
 * to it.
 */
#include "support/unpackedpackage.h"

#include "support/programs.h"
#include "support/unprivileged.h"

#include <QProcess>

UnpackedPackage::UnpackedPackage()
{
    openToOthers(root.path());
    QProcess dpkg;
    dpkg.setProcessChannelMode(QProcess::ForwardedChannels);
    dpkg.start(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), programs::debianPackage(), root.path()});
    // Covers a missing dpkg-deb, a timeout after a minute and a failed extraction alike.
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
