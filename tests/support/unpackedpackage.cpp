#include "support/unpackedpackage.h"

#include "support/programs.h"

#include <QFile>
#include <QProcess>

UnpackedPackage::UnpackedPackage()
{
    QFile::setPermissions(root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                           | QFileDevice::ExeOther);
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
