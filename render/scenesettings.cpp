/*
 * Keeps the scene number in Velmora.ini and the last failure's text in Velmora.log. Either can lie
 * beside the program or in the user's configuration folder: the user's settings file is preferred
 * for reading, while writing tries the given path first and then the user's folder. The path a
 * writer returns tells where the data went; an empty one means no place took it, which is how
 * logFailure() knows to turn to the debug output.
 */
#include "render/scenesettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString besideProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

QString inUserFolder(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + name;
}

bool tryWriteMode(const QString &path, int mode)
{
    // A read-only file is the administrator's to keep: the settings class
    // would replace it through its folder all the same.
    if (QFileInfo::exists(path) && !QFileInfo(path).isWritable())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Mode"), mode);
    // QSettings holds the value in memory until it syncs: without this call status() would be
    // asked before the file had been tried.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool tryWriteFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The operands run in order, so nothing is written to a file that did not open; flush() brings
    // out errors that Qt's buffer would otherwise hold back until the close.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush();
}

} // namespace

QString userSettingsPath()
{
    return inUserFolder(QStringLiteral("Velmora.ini"));
}

QString settingsPathInUse()
{
    const QString user = userSettingsPath();
    return QFileInfo::exists(user) ? user : besideProgram(QStringLiteral("Velmora.ini"));
}

int readSceneMode(const QString &path, int mode)
{
    if (!QFile::exists(path))
        return mode;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(QStringLiteral("Mode"), QVariant()).toInt();
}

QString writeSceneMode(const QString &path, int mode)
{
    if (tryWriteMode(path, mode))
        return path;
    const QString user = userSettingsPath();
    // A path that already is the user's file is not tried a second time.
    if (user != path && tryWriteMode(user, mode))
        return user;
    return QString();
}

QString programLogPath()
{
    return besideProgram(QStringLiteral("Velmora.log"));
}

QString writeSceneLog(const QString &path, const QByteArray &text)
{
    for (const QString &candidate : {path, inUserFolder(QStringLiteral("Velmora.log"))}) {
        if (tryWriteFile(candidate, text))
            return candidate;
    }
    return QString();
}

void logFailure(const QString &text)
{
    if (writeSceneLog(programLogPath(), text.toUtf8()).isEmpty())
        qWarning().noquote() << "Velmora.log could not be written:" << text;
}
