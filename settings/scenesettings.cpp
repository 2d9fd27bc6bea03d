#include "settings/scenesettings.h"

#include "settings/filereplacement.h"
#include "settings/settingsfolders.h"
#include "settings/settingstext.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Stores the mode in the file at `path`, changing nothing else in it; a
// file that already holds it is left untouched. A reason goes to `failures`
// when it cannot, as a fault when it is more than a file the user may not
// write.
bool tryWriteMode(const QString &path, int mode, QStringList &failures, bool &fault)
{
    FileReplacement file(path);
    QByteArray old;
    if (!file.read(old)) {
        failures << (file.isReplaceable() ? QStringLiteral("%1: unreadable").arg(file.target()) : file.failure());
        fault = fault || file.isFault();
        return false;
    }
    // A file that reads as the mode already, whatever an unusable value
    // there reads as, is left as it is: nothing to write is nothing lost.
    const SettingsText text(old);
    if (file.exists() && text.mode().toInt() == mode)
        return true;
    if (!text.isReadable()) {
        failures << QStringLiteral("%1: UTF-16 without a byte-order mark, which no INI reader reads").arg(file.target());
        fault = true;
        return false;
    }
    QByteArray bytes;
    if (!text.withMode(mode, bytes)) {
        failures << QStringLiteral("%1: no INI reader would find the scene in it").arg(file.target());
        fault = true;
        return false;
    }
    if (file.replaceWith(bytes))
        return true;
    failures << file.failure();
    fault = fault || file.isFault();
    return false;
}

} // namespace

QString userSettingsPath()
{
    return inUserFolder(QStringLiteral("Velmora.ini"));
}

QString settingsPathInUse()
{
    const QString user = userSettingsPath();
    return QFileInfo(user).isFile() ? user : besideProgram(QStringLiteral("Velmora.ini"));
}

int readSceneMode(const QString &path, int mode)
{
    // A device or a pipe is no settings file: reading one could block or
    // never end.
    const FileReplacement file(path);
    QByteArray bytes;
    if (!file.exists() || !QFileInfo(file.target()).isFile())
        return mode;
    file.read(bytes);
    return SettingsText(bytes).mode().toInt();
}

QString writeSceneMode(const QString &path, int mode, QStringList *failures, bool *fault)
{
    QStringList reasons;
    bool faulty = false;
    QString written;
    if (tryWriteMode(path, mode, reasons, faulty))
        written = path;
    const QString user = userSettingsPath();
    if (written.isEmpty() && user != path && tryWriteMode(user, mode, reasons, faulty))
        written = user;
    if (failures)
        *failures = reasons;
    if (fault)
        *fault = faulty;
    return written;
}
