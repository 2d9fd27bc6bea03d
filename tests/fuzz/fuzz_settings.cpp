// Whatever a settings file holds, reading it never crashes, and a mode
// written back reads back the same while every other key survives.
#include "render/scenesettings.h"
#include "render/scenetable.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("Velmora.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QStringList keysBefore = QSettings(path, QSettings::IniFormat).allKeys();
    keysBefore.removeAll(QStringLiteral("Mode"));

    const int mode = readSceneMode(path, defaultSceneMode);
    writeSceneMode(path, mode ^ 0x5a5a);
    if (readSceneMode(path, defaultSceneMode) != (mode ^ 0x5a5a))
        abort();
    const QStringList keysAfter = QSettings(path, QSettings::IniFormat).allKeys();
    for (const QString &key : keysBefore)
        if (!keysAfter.contains(key))
            abort();
    return 0;
}
