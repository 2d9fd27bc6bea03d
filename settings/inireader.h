#ifndef INIREADER_H
#define INIREADER_H

#include <QByteArray>
#include <QString>
#include <QVariant>

// Reads a top-level value from INI bytes exactly as Qt's INI reader
// (QSettings::IniFormat) reads it from a file: the same sections, comments,
// quoting, escapes, line continuations and typed values, without a file.
// Every step looks at each byte a bounded number of times, however long
// the text.
class IniReader
{
public:
    explicit IniReader(const QByteArray &ini);

    // The value of the last `key` in the top-level section ("[General]" or
    // before any section); invalid when there is none.
    QVariant value(const QString &key) const;

private:
    QByteArray topLevel;
    bool utf8 = false;
};

#endif // INIREADER_H
