#include "render/scenesettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

bool canWrite(const QString &path)
{
    if (QFileInfo::exists(path)) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite);
    }
    QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/XXXXXX.probe"));
    return probe.open();
}

} // namespace

// An installed copy usually sits in a folder the user cannot write; keeping
// the settings only there would forget every choice.
QString sceneDataDirectory()
{
    const QString applicationDirectory = QCoreApplication::applicationDirPath();
    if (canWrite(applicationDirectory + QStringLiteral("/Velmora.ini")))
        return applicationDirectory;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

int readSceneMode(const QString &path, int mode)
{
    if (!QFile::exists(path))
        return mode;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(QStringLiteral("Mode"), QVariant()).toInt();
}

void writeSceneMode(const QString &path, int mode)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Mode"), mode);
}
