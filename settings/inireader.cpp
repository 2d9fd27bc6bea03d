/*
 * Looks up top-level keys in an INI text by Qt's own reading rules, without a QSettings object.
 * The constructor settles the encoding and gathers the raw bytes outside named sections into
 * topLevel. value() splits those into logical lines again, compares unescaped keys, and passes
 * what follows the '=' through unescapedValue() and, unless it is a list, typed(). Both passes
 * split with readLine(), so they agree on where a quoted or continued line ends.
 */
#include "settings/inireader.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>

#include <cctype>

namespace {

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line from `position` on, as Qt's reader splits them: quotes
// carry it over line ends, a backslash escapes the next character, and ';'
// starts a comment. False at the end of the data.
struct Line
{
    int start = 0;
    int length = 0;
    int equals = -1;
};

// Moves from one special character to the next. A line ends before an unquoted line end or ';',
// and `position` stays on that character for the next call: "Mode=1;x" gives start 0, equals 4 and
// length 6, then the call from 6 skips ";x" as a comment. `equals` is an index into the data, not
// into the line. The length is 0 only at the end of the data.
bool readLine(const QByteArray &data, int &position, Line &line)
{
    const int size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = position;
    while (line.start < size && isLineSpace(data.at(line.start)))
        ++line.start;
    int i = line.start;
    while (i < size) {
        char c = data.at(i);
        while (!isSpecial(c)) {
            if (++i == size)
                goto done;
            c = data.at(i);
        }
        ++i;
        if (c == '=') {
            // Only the first '=' outside quotes parts the key from the value; later ones belong to
            // the value.
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (c == '\\') {
            // The escaped character is stepped over unjudged, so an escaped quote opens nothing
            // and an escaped line end continues the line, with CR LF counted as one.
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (i == line.start + 1) { // ';' starting the line: a comment
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            // The same call goes on after the comment, so a run of comment lines is passed over
            // without coming back as an empty line.
            while (i < size && isLineSpace(data.at(i)))
                ++i;
            line.start = i;
        } else if (!inQuotes) {
            --i;
            goto done;
        }
    }
done:
    position = i;
    line.length = i - line.start;
    return line.length > 0;
}

// A key with its %XX, %UXXXX and backslash escapes undone; other bytes
// as Qt's series reads them, Latin-1 in Qt 5 and UTF-8 since.
QString unescapedKey(const QByteArray &data, int from, int to)
{
    QString key;
    int i = from;
    while (i < to) {
        const char c = data.at(i);
        if (c == '\\') {
            // Qt writes the '/' between a group and its key as a backslash.
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i == to - 1) {
            // Plain bytes are decoded as one run, since a UTF-8 character may take several. A '%'
            // at the very end comes here too and stays as it is.
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '%')
                ++j;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            key += QString::fromUtf8(data.constData() + i, j - i);
#else
            key += QString::fromLatin1(data.constData() + i, j - i);
#endif
            i = j;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (data.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // Digits cut short by the end, or not hexadecimal, leave `ok` false and the '%' stays as
        // text. In "a%20b" the 20 is read as 32, a space, and reading goes on at the b.
        const int unit = first + digits > to ? 0 : data.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(unit);
        i = first + digits;
    }
    return key;
}

QString decoded(const char *bytes, int size, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes, size) : QString::fromLatin1(bytes, size);
}

// Only blanks from `limit` on are removed; the caller moves it past each escape, whose blanks are
// meant. In "a\t  " it is 2 after the tab, so the two spaces go and the tab stays.
void chopTrailingBlanks(QString &text, int limit)
{
    while (text.size() > limit && (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\t'))))
        text.chop(1);
}

// A value's text with its quotes and escapes undone; true, with `list`
// filled, when unquoted commas make it a list.
bool unescapedValue(const QByteArray &data, int from, int to, bool utf8, QString &text, QStringList &list)
{
    // The one-letter escapes. Hexadecimal and octal ones are worked out further down, and an
    // unknown one is dropped together with its backslash.
    static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    unsigned escape = 0;
    int i = from;
    char c;

skipBlanks:
    while (i < to && ((c = data.at(i)) == ' ' || c == '\t'))
        ++i;
normal: {
    int chopLimit = text.size();
    while (i < to) {
        switch (data.at(i)) {
        case '\\':
            ++i;
            if (i >= to)
                goto end;
            c = data.at(i++);
            for (const auto &code : codes) {
                if (c == code[0]) {
                    text += QLatin1Char(code[1]);
                    goto normal;
                }
            }
            if (c == 'x') {
                escape = 0;
                if (i >= to)
                    goto end;
                c = data.at(i);
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                    goto hex;
            } else if (c >= '0' && c <= '7') {
                escape = unsigned(c - '0');
                goto octal;
            } else if (c == '\n' || c == '\r') {
                if (i < to) {
                    const char next = data.at(i);
                    if ((next == '\n' || next == '\r') && next != c)
                        ++i;
                }
            }
            chopLimit = text.size();
            break;
        case '"':
            ++i;
            // Holds until the next unquoted comma and keeps the element's trailing blanks from
            // being trimmed; blanks after the closing quote are skipped instead.
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                goto skipBlanks;
            break;
        case ',':
            if (!inQuotes) {
                if (!quoted)
                    chopTrailingBlanks(text, chopLimit);
                // One unquoted comma is enough to make a list. The value 1, "a,b" ,2 gives the
                // three elements 1 and a,b and 2, the last of them added at the end label; a
                // trailing comma leaves an empty last element.
                isList = true;
                list.append(text);
                text.clear();
                quoted = false;
                ++i;
                goto skipBlanks;
            }
            Q_FALLTHROUGH();
        default: {
            // Starting one past i takes a comma inside quotes as text, and stopping only at ASCII
            // characters keeps UTF-8 sequences whole.
            int j = i + 1;
            while (j < to && (c = data.at(j)) != '\\' && c != '"' && c != ',')
                ++j;
            text += decoded(data.constData() + i, j - i, utf8);
            i = j;
        }
        }
    }
    if (!quoted)
        chopTrailingBlanks(text, chopLimit);
    goto end;
}

// Takes as many digits as follow and keeps the low 16 bits: \x41 gives 4 * 16 + 1 = 65, an A,
// while \x12345 gives 0x2345. The first character that is no digit is left for the normal reading.
hex:
    while (i < to) {
        c = data.at(i);
        const int digit = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) {
            text += QChar(ushort(escape & 0xffff));
            goto normal;
        }
        escape = (escape << 4) + unsigned(digit);
        ++i;
    }
    text += QChar(ushort(escape & 0xffff));
    goto end;

// The same in base 8, with the first digit already in `escape`: \101 gives (1 * 8 + 0) * 8 + 1 =
// 65.
octal:
    while (i < to) {
        c = data.at(i);
        if (c < '0' || c > '7') {
            text += QChar(ushort(escape & 0xffff));
            goto normal;
        }
        escape = (escape << 3) + unsigned(c - '0');
        ++i;
    }
    text += QChar(ushort(escape & 0xffff));

end:
    if (isList)
        list.append(text);
    return isList;
}

// The typed values Qt writes as "@Type(...)".
QVariant typed(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        // The prefix is 11 characters long; with the closing bracket, 12 are no part of the value.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            // Latin-1 turns each character back into one byte of the stream. The closing bracket
            // left at the end comes after the value.
            QByteArray bytes = text.mid(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            // The version has to be the one the bytes were written with, whatever Qt is running,
            // or they would be read wrongly.
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        // Rectangles, sizes and points are no numbers.
        if (text.startsWith(QLatin1String("@Rect(")) || text.startsWith(QLatin1String("@Size("))
            || text.startsWith(QLatin1String("@Point(")) || text == QLatin1String("@Invalid()"))
            return QVariant();
    }
    // A text that itself begins with '@' is stored with a second one: "@@home" gives "@home".
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

bool isTopLevelSection(const QByteArray &name)
{
    // Qt writes keys without a group under [General], so they count the same as lines before the
    // first heading.
    return name.trimmed().compare("general", Qt::CaseInsensitive) == 0;
}

} // namespace

IniReader::IniReader(const QByteArray &ini)
{
    // The top level's lines, wherever they stand, in the order they come.
    int position = 0;
    int sectionStart = 0;
    if (ini.startsWith("\xef\xbb\xbf")) {
        utf8 = true;
        // The top level's first lines still start with the mark.
        position = 3;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    utf8 = true;
#endif
    bool inTopLevel = true;
    // Copies the stretch from sectionStart to `upTo` if it is top level. The line end put between
    // stretches keeps the last line of one from running into the next.
    const auto flush = [&](int upTo) {
        if (!inTopLevel)
            return;
        if (!topLevel.isEmpty())
            topLevel += '\n';
        topLevel += ini.mid(sectionStart, upTo - sectionStart);
    };
    Line line;
    while (readLine(ini, position, line)) {
        if (ini.at(line.start) != '[')
            continue;
        // This must come before inTopLevel changes, as the stretch ending here belongs to the
        // heading before. With Mode=1, [Other], Mode=2, [General] and Mode=0 on lines of their
        // own, the stretches holding 1 and 0 are kept.
        flush(line.start);
        const int end = line.start + line.length;
        int close = line.start + 1;
        // A heading without ']' is named by the rest of its line.
        while (close < end && ini.at(close) != ']')
            ++close;
        inTopLevel = isTopLevelSection(ini.mid(line.start + 1, close - line.start - 1));
        sectionStart = position;
    }
    // No heading follows the last stretch to close it.
    flush(ini.size());
}

QVariant IniReader::value(const QString &key) const
{
    // Stays invalid when no line has the key. The loop does not stop at a match, so the last of
    // several equal keys wins.
    QVariant found;
    int position = 0;
    Line line;
    while (readLine(topLevel, position, line)) {
        if (line.equals == -1)
            continue;
        int keyStart = line.start;
        int keyEnd = line.equals;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 trims every kind of white space around a key.
        while (keyStart < keyEnd && std::isspace(uchar(topLevel.at(keyStart))))
            ++keyStart;
        while (keyEnd > keyStart && std::isspace(uchar(topLevel.at(keyEnd - 1))))
            --keyEnd;
#else
        while (keyEnd > keyStart && (topLevel.at(keyEnd - 1) == ' ' || topLevel.at(keyEnd - 1) == '\t'))
            --keyEnd;
#endif
#ifdef Q_OS_WIN
        // Keys on Windows are read in any letter case.
        if (unescapedKey(topLevel, keyStart, keyEnd).toLower() != key.toLower())
            continue;
#else
        if (unescapedKey(topLevel, keyStart, keyEnd) != key)
            continue;
#endif
        QString text;
        QStringList list;
        found = unescapedValue(topLevel, line.equals + 1, line.start + line.length, utf8, text, list) ? QVariant(list)
                                                                                                     : typed(text);
    }
    return found;
}
