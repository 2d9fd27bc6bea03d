#ifndef UNPRIVILEGED_H
#define UNPRIVILEGED_H

#include <QProcess>
#include <QString>
#include <QStringList>

// Permissions do not bind root, so tests that need them run their programs
// as an ordinary user: "nobody" when the tests run as root, else the user
// running them (an empty name).
QString unprivilegedUser();

// Sets `process` to run `program` with `arguments` as `user` (as itself when
// `user` is empty). setpriv replaces itself with the program, so the process
// id stays the program's own; an unknown user makes it fail.
void runAsUser(QProcess &process, const QString &user, const QString &program, const QStringList &arguments);

// Lets other users read and enter the folder (a temporary folder is its
// owner's alone); only its owner writes there.
bool openToOthers(const QString &folder);

#endif // UNPRIVILEGED_H
