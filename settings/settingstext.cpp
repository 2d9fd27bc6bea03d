#include "settings/settingstext.h"

#include "settings/inireader.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace {

std::u16string unitsOf(const char *ascii)
{
    std::u16string units;
    for (; *ascii; ++ascii)
        units += char16_t(*ascii);
    return units;
}

bool isBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

bool isLineEnd(char16_t unit)
{
    return unit == u'\n' || unit == u'\r';
}

// The section names Qt's INI reader takes for the top level, "[General]".
bool isTopLevel(const std::u16string &name)
{
    const std::u16string general = u"general";
    if (name.size() != general.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char16_t lower = name[i] >= u'A' && name[i] <= u'Z' ? char16_t(name[i] - u'A' + u'a') : name[i];
        if (lower != general[i])
            return false;
    }
    return true;
}

std::u16string trimmed(const std::u16string &units, size_t from, size_t to)
{
    while (from < to && isBlank(units[from]))
        ++from;
    while (to > from && isBlank(units[to - 1]))
        --to;
    return units.substr(from, to - from);
}

// Where a top-level "Mode" could go, as the lines read: the value of the
// last top-level Mode line, the end of the last "[General]" line, and the
// file's own line end.
struct Places
{
    bool hasValue = false;
    size_t valueStart = 0;
    size_t valueEnd = 0;
    bool hasGeneral = false;
    size_t afterGeneral = 0;
    bool generalEnded = false;
    std::u16string lineEnd;
};

Places placesIn(const std::u16string &units)
{
    Places places;
    bool topLevel = true;
    size_t position = 0;
    while (position < units.size()) {
        size_t end = position;
        while (end < units.size() && !isLineEnd(units[end]))
            ++end;
        size_t next = end;
        if (next < units.size())
            next += units[next] == u'\r' && next + 1 < units.size() && units[next + 1] == u'\n' ? 2 : 1;
        if (places.lineEnd.empty() && end < units.size())
            places.lineEnd = units.substr(end, next - end);

        size_t start = position;
        while (start < end && isBlank(units[start]))
            ++start;
        // Searches stop at the line's end: a search to the file's end on
        // every line would make storing take the square of its length.
        const size_t equals = std::find(units.begin() + start, units.begin() + end, u'=') - units.begin();
        if (start < end && units[start] == u'[') {
            const size_t close = std::find(units.begin() + start, units.begin() + end, u']') - units.begin();
            topLevel = isTopLevel(trimmed(units, start + 1, close));
            if (topLevel) {
                places.hasGeneral = true;
                places.afterGeneral = next;
                places.generalEnded = end < units.size();
            }
        } else if (topLevel && equals < end && trimmed(units, start, equals) == u"Mode") {
            size_t value = equals + 1;
            while (value < end && isBlank(units[value]))
                ++value;
            size_t valueEnd = value;
            while (valueEnd < end && !isBlank(units[valueEnd]) && units[valueEnd] != u';')
                ++valueEnd;
            places.hasValue = true;
            places.valueStart = value;
            places.valueEnd = valueEnd;
        }
        position = next;
    }
    return places;
}

// Small edits that store the mode, the smallest first: the value itself;
// a line after "[General]"; the section at the start; the section at the
// end, where nothing after it can take the key back.
std::vector<std::u16string> editsFor(const std::u16string &units, int mode)
{
    const Places places = placesIn(units);
#ifdef Q_OS_WIN
    const std::u16string lineEnd = places.lineEnd.empty() ? u"\r\n" : places.lineEnd;
#else
    const std::u16string lineEnd = places.lineEnd.empty() ? u"\n" : places.lineEnd;
#endif
    const std::u16string value = unitsOf(QByteArray::number(mode).constData());
    const std::u16string line = u"Mode=" + value + lineEnd;
    const std::u16string section = u"[General]" + lineEnd + line;
    std::vector<std::u16string> edits;
    if (places.hasValue)
        edits.push_back(units.substr(0, places.valueStart) + value + units.substr(places.valueEnd));
    if (places.hasGeneral)
        edits.push_back(units.substr(0, places.afterGeneral) + (places.generalEnded ? u"" : lineEnd) + line
                        + units.substr(places.afterGeneral));
    edits.push_back(section + (units.empty() ? u"" : lineEnd) + units);
    const bool ended = !units.empty() && isLineEnd(units.back());
    edits.push_back(units + (ended || units.empty() ? u"" : lineEnd) + lineEnd + section);
    return edits;
}

// UTF-16 without a byte-order mark: a NUL byte in the same place of most
// pairs, where a text of single bytes has none.
bool isBareUtf16(const QByteArray &bytes)
{
    const int pairs = bytes.size() / 2;
    int nulFirst = 0;
    int nulSecond = 0;
    for (int i = 0; i < pairs; ++i) {
        const bool first = bytes[2 * i] == '\0';
        const bool second = bytes[2 * i + 1] == '\0';
        nulFirst += first && !second;
        nulSecond += second && !first;
    }
    return pairs > 0 && (2 * nulFirst > pairs || 2 * nulSecond > pairs);
}

} // namespace

SettingsText::SettingsText(const QByteArray &bytes)
{
    const bool little = bytes.startsWith("\xff\xfe");
    const bool big = bytes.startsWith("\xfe\xff");
    if (little || big) {
        encoding = little ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        byteOrderMark = bytes.left(2);
        for (int i = 2; i + 1 < bytes.size(); i += 2) {
            const char16_t first = uchar(bytes[i]);
            const char16_t second = uchar(bytes[i + 1]);
            units += little ? char16_t(first | second << 8) : char16_t(first << 8 | second);
        }
        if (bytes.size() % 2)
            oddByte = bytes.right(1);
        return;
    }
    if (bytes.startsWith("\xef\xbb\xbf"))
        byteOrderMark = bytes.left(3);
    readable = !isBareUtf16(bytes);
    for (int i = byteOrderMark.size(); i < bytes.size(); ++i)
        units += char16_t(uchar(bytes[i]));
}

bool SettingsText::isReadable() const
{
    return readable;
}

QVariant SettingsText::mode() const
{
    return iniMode(forIniReader(units));
}

bool SettingsText::withMode(int mode, QByteArray &bytes) const
{
    for (const std::u16string &edit : editsFor(units, mode)) {
        bool isInt = false;
        const QVariant read = iniMode(forIniReader(edit));
        if (read.toInt(&isInt) == mode && isInt) {
            bytes = encoded(edit);
            return true;
        }
    }
    return false;
}

QVariant SettingsText::iniMode(const QByteArray &ini)
{
    return IniReader(ini).value(QStringLiteral("Mode"));
}

QByteArray SettingsText::encoded(const std::u16string &text) const
{
    QByteArray bytes = byteOrderMark;
    for (const char16_t unit : text) {
        const char low = char(unit & 0xff);
        const char high = char(unit >> 8);
        if (encoding == Encoding::Utf8) {
            bytes += low;
        } else {
            bytes += encoding == Encoding::Utf16LittleEndian ? low : high;
            bytes += encoding == Encoding::Utf16LittleEndian ? high : low;
        }
    }
    return bytes + oddByte;
}

QByteArray SettingsText::forIniReader(const std::u16string &text) const
{
    if (encoding == Encoding::Utf8)
        return encoded(text);
    // With its byte-order mark, so Qt 5 too reads it as UTF-8.
    return "\xef\xbb\xbf" + QString::fromStdU16String(text).toUtf8();
}
