#ifndef UNPACKEDPACKAGE_H
#define UNPACKEDPACKAGE_H

#include <QString>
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

private:
    QTemporaryDir root;
    bool unpacked = false;
};

#endif // UNPACKEDPACKAGE_H
