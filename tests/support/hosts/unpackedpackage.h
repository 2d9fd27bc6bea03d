#ifndef UNPACKEDPACKAGE_H
#define UNPACKEDPACKAGE_H

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The build's Debian package unpacked as dpkg would install it, below a
// folder of its own that every user may read.
class UnpackedPackage
{
public:
    UnpackedPackage();

    bool isUnpacked() const;
    // An installed file's place here: "/usr/bin/Velmora7" and so on.
    QString path(const QString &installed) const;

    // Sets `process` to run `program` as `user` (unprivileged.h) where the
    // package lies over /usr as dpkg would install it, for that process and
    // its children alone: a mount namespace of their own, which hosts that
    // take their programs from system folders alone need. Without root the
    // namespace belongs to a user namespace of the user's.
    void runInstalled(QProcess &process, const QString &user, const QString &program,
                      const QStringList &arguments) const;

private:
    QTemporaryDir root;
    bool unpacked = false;
};

#endif // UNPACKEDPACKAGE_H
