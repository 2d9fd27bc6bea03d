/*
 * Joins a folder Qt reports and a file name, without checking that the file exists.
 */
#include "settings/settingsfolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString besideProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

QString inUserFolder(const QString &name)
{
    // Qt may name a folder that does not exist yet.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + name;
}
