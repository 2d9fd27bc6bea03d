#include "app/saverenvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

bool isOwnFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.ownerId() == ::getuid();
}

// The folder logind keeps for the user, which the session named; without
// logind, one in the program's own configuration folder. Qt would make its
// own in /tmp, and does for any folder it cannot use or make.
QString runtimeFolder()
{
    const QString logind = QStringLiteral("/run/user/%1").arg(::getuid());
    if (isOwnFolder(logind))
        return logind;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + QStringLiteral("/Velmora7/runtime");
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                   | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    return own;
}

} // namespace

void prepareSaverEnvironment()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder()));
    // Without an address libdbus would launch a bus of its own; a saver
    // needs none.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
