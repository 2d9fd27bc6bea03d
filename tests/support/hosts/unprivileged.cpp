/*
 * Chooses the user for test programs, wraps a command in setpriv to become that user, and opens
 * folders so that this user can reach them.
 */
#include "support/hosts/unprivileged.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

QString unprivilegedUser()
{
    return ::geteuid() == 0 ? QStringLiteral("nobody") : QString();
}

void runAsUser(QProcess &process, const QString &user, const QString &program, const QStringList &arguments)
{
    if (user.isEmpty()) {
        process.setProgram(program);
        process.setArguments(arguments);
        return;
    }
    const passwd *account = ::getpwnam(user.toLocal8Bit().constData());
    // The primary group goes in by number, since its name can differ from the user's. For an
    // unknown user the name itself is passed, which leaves setpriv to refuse it.
    const QString group = account ? QString::number(account->pw_gid) : user;
    process.setProgram(QStringLiteral("setpriv"));
    process.setArguments(QStringList{QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + group,
                                     QStringLiteral("--clear-groups"), program}
                         + arguments);
}

bool openToOthers(const QString &folder)
{
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                             | QFileDevice::ExeOther);
}
