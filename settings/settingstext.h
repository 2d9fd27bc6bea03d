#ifndef SETTINGSTEXT_H
#define SETTINGSTEXT_H

#include <QByteArray>
#include <QVariant>

#include <string>

// A settings file's text as it lies on disk: UTF-8, with or without a
// byte-order mark, or UTF-16 with one, as Notepad saves "Unicode". Storing
// a mode touches the one value Qt's INI reader takes it from (or adds it)
// and leaves every other byte, line end and the encoding as they were, so
// an administrator's comments and a peer's keys survive.
class SettingsText
{
public:
    explicit SettingsText(const QByteArray &bytes);

    // False for bytes no INI reader reads as text: UTF-16 without its
    // byte-order mark. Such a file is never edited.
    bool isReadable() const;

    // The "Mode" Qt's INI reader reads from this text (read as UTF-8 when
    // it is UTF-16); invalid when it has none.
    QVariant mode() const;

    // The text with `mode` stored, in the same encoding; false when no
    // small edit makes Qt's INI reader read that mode from it.
    bool withMode(int mode, QByteArray &bytes) const;

    // What Qt's INI reader makes of "Mode" in INI bytes.
    static QVariant iniMode(const QByteArray &ini);

private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

    QByteArray encoded(const std::u16string &units) const;
    // The bytes Qt's INI reader is given for these units.
    QByteArray forIniReader(const std::u16string &units) const;

    Encoding encoding = Encoding::Utf8;
    QByteArray byteOrderMark;
    // One unit per byte in UTF-8, per 16-bit unit in UTF-16.
    std::u16string units;
    // A UTF-16 text's odd last byte, kept as it was.
    QByteArray oddByte;
    bool readable = true;
};

#endif // SETTINGSTEXT_H
