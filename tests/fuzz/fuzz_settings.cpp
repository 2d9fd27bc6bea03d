// Whatever a settings file holds: the mode read is the one Qt's INI reader
// reads (for every text but UTF-16, which that reader does not take), and
// storing a mode changes nothing but the mode's value, or adds the mode,
// and reads back; a file that cannot take it is left as it was.
#include "settings/scenesettings.h"
#include "render/scenetable.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's units: its bytes, or its 16-bit words after a UTF-16
// byte-order mark, so a word's byte is never taken for a line end.
std::u16string unitsOf(const QByteArray &bytes)
{
    const bool little = bytes.startsWith("\xff\xfe");
    const bool big = bytes.startsWith("\xfe\xff");
    std::u16string units;
    if (!little && !big) {
        for (const char byte : bytes)
            units += char16_t(uchar(byte));
        return units;
    }
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        units += little ? char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8)
                        : char16_t(uchar(bytes[i]) << 8 | uchar(bytes[i + 1]));
    if (bytes.size() % 2)
        units += char16_t(0xd800 | uchar(bytes.back())); // the odd byte, as no word of the text could be
    return units;
}

// Nothing but a mode line, a "[General]" line and line ends, or the digits
// of a value.
bool isModeOnly(std::u16string units)
{
    for (const std::u16string allowed : {u"[General]", u"Mode=", u"-", u"\r", u"\n", u"0", u"1", u"2", u"3", u"4", u"5",
                                         u"6", u"7", u"8", u"9"}) {
        for (size_t at = units.find(allowed); at != std::u16string::npos; at = units.find(allowed))
            units.erase(at, allowed.size());
    }
    return units.empty();
}

// Only the mode's value changed on one line, or a mode line or a
// "[General]" section came in one piece, wherever its ends repeat the text
// around it.
bool changedOnlyTheMode(const QByteArray &beforeBytes, const QByteArray &afterBytes)
{
    const std::u16string before = unitsOf(beforeBytes);
    const std::u16string after = unitsOf(afterBytes);
    const size_t shorter = std::min(before.size(), after.size());
    size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < shorter && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const size_t kept = std::min(suffix, shorter - prefix);
    const std::u16string removed = before.substr(prefix, before.size() - prefix - kept);
    if (removed.find_first_of(u"\r\n") == std::u16string::npos
        && isModeOnly(after.substr(prefix, after.size() - prefix - kept)))
        return true;
    if (after.size() <= before.size())
        return false;
    const size_t inserted = after.size() - before.size();
    for (size_t at = before.size() - std::min(suffix, before.size()); at <= prefix; ++at) {
        if (isModeOnly(after.substr(at, inserted)))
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
    // A file that cannot take the mode (an open quote may swallow whatever
    // follows) stays as it was, and the user's own file takes it.
    if (written != path ? after != before || readSceneMode(written, defaultSceneMode) != stored
                        : readSceneMode(path, defaultSceneMode) != stored || !changedOnlyTheMode(before, after))
        abort();
    QFile::remove(path);
    return 0;
}
