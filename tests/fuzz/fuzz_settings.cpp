// Whatever a settings file holds: the mode read is the one Qt's INI reader
// reads (for every text but UTF-16, which that reader does not take), and
// storing a mode changes nothing but the mode's value, or adds the mode,
// and reads back; a file that cannot take it is left as it was.
#include "render/scenesettings.h"
#include "render/scenetable.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Nothing but a mode line, a "[General]" line and line ends, or the digits
// of a value.
bool isModeOnly(QByteArray bytes)
{
    // UTF-16's high bytes first, so its words read as ASCII.
    bytes.replace('\0', "");
    for (const char *allowed : {"[General]", "Mode=", "-", "\r", "\n", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        bytes.replace(allowed, "");
    return bytes.isEmpty();
}

// Only the mode's value changed on one line, or a mode line or a
// "[General]" section came in one piece, wherever its ends repeat the text
// around it.
bool changedOnlyTheMode(const QByteArray &before, const QByteArray &after)
{
    const int shorter = int(std::min(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < shorter && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const int kept = std::min(suffix, shorter - prefix);
    const QByteArray removed = before.mid(prefix, before.size() - prefix - kept);
    if (!removed.contains('\n') && !removed.contains('\r') && isModeOnly(after.mid(prefix, after.size() - prefix - kept)))
        return true;
    const int inserted = int(after.size() - before.size());
    for (int at = std::max(0, int(before.size()) - suffix); inserted > 0 && at <= prefix; ++at) {
        if (isModeOnly(after.mid(at, inserted)))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir directory;
    static int count = 0;
    // The user's own file, where a choice goes when the file in use cannot
    // take it, stays in the fuzzer's folder.
    qputenv("XDG_CONFIG_HOME", directory.filePath(QStringLiteral("home")).toLocal8Bit());
    // A new path each time: Qt's INI reader keeps what it read by path.
    const QString path = directory.filePath(QStringLiteral("Velmora%1.ini").arg(++count));
    const QByteArray before(reinterpret_cast<const char *>(data), int(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(before) != before.size())
            abort();
    }
    const int mode = readSceneMode(path, defaultSceneMode);
    const bool utf16 = before.startsWith("\xff\xfe") || before.startsWith("\xfe\xff");
    if (!utf16 && QSettings(path, QSettings::IniFormat).value(QStringLiteral("Mode")).toInt() != mode)
        abort();

    const int stored = mode ^ 0x5a5a;
    const QString written = writeSceneMode(path, stored);
    const QByteArray after = contents(path);
    if (written.isEmpty() ? after != before
                          : written != path || readSceneMode(path, defaultSceneMode) != stored
                                || !changedOnlyTheMode(before, after))
        abort();
    QFile::remove(path);
    return 0;
}
