/*
 * Copies a built program into a temporary folder and stores the scene mode beside it.
 */
#include "support/files/installation.h"

#include "support/hosts/unprivileged.h"

#include <QFile>
#include <QFileInfo>

// The installed path is built from the temporary folder, so that member must stay declared first.
Installation::Installation(const QString &builtProgram, int storedMode)
    : installed(directory.filePath(QFileInfo(builtProgram).fileName()))
{
    openToOthers(folder());
    copied = QFile::copy(builtProgram, installed);
    storeMode(folder(), storedMode);
}

bool Installation::isReady() const
{
    return copied;
}

QString Installation::folder() const
{
    return directory.path();
}

QString Installation::program() const
{
    return installed;
}
