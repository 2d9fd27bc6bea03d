#ifndef FUZZINPUT_H
#define FUZZINPUT_H

// The fuzzers' one reading of their input: UTF-8 texts separated by NUL
// bytes, as a command line reaches a program.
#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

inline QStringList fuzzTexts(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QStringList texts;
    for (const QByteArray &part : bytes.split('\0'))
        texts << QString::fromUtf8(part);
    return texts;
}

// The value of digits in the base (10 or 16) when they are nothing but
// ASCII digits of it and fit in 64 bits; false otherwise.
inline bool digitsValue(const QString &digits, int base, quint64 &value)
{
    value = 0;
    for (const QChar character : digits) {
        const char16_t c = character.unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0 || value > (~quint64(0) - quint64(digit)) / quint64(base))
            return false;
        value = value * quint64(base) + quint64(digit);
    }
    return !digits.isEmpty();
}

// Windows' rule: the second character of the first argument alone, S for
// the screensaver, P for the preview when a handle follows.
inline bool asksForBySecondCharacter(const QStringList &arguments, char letter)
{
    if (arguments.size() < 2 || arguments.at(1).size() < 2)
        return false;
    const char16_t second = arguments.at(1).at(1).unicode();
    return second == char16_t(letter) || second == char16_t(letter - 'a' + 'A');
}

#endif // FUZZINPUT_H
