/*
 * Names the settings and log files inside a data folder, and sets or reads back the stored scene
 * mode there.
 */
#include "support/files/datafiles.h"

#include "settings/scenesettings.h"

#include <QCoreApplication>
#include <QFile>

QString testFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString settingsFile(const QString &folder)
{
    return folder + QStringLiteral("/Velmora.ini");
}

QString logFile(const QString &folder)
{
    return folder + QStringLiteral("/Velmora.log");
}

// Removing the old file first keeps anything else it held from reaching the next run.
void storeMode(const QString &folder, int mode)
{
    QFile::remove(settingsFile(folder));
    if (mode != NoSettings)
        writeSceneMode(settingsFile(folder), mode);
}

int storedMode(const QString &folder)
{
    return readSceneMode(settingsFile(folder), NoSettings);
}
