#ifndef BUILDDATE_H
#define BUILDDATE_H

#include <QDate>
#include <QString>

// The day this program was compiled.
QDate buildDate();

// Reads the compiler's date text, as in "May  2 2021" (a one-digit day is
// padded with a space). Text of any other shape gives an invalid date.
QDate parseBuildDate(const QString &compilerDate);

// The settings dialog's line telling how old the build is.
QString buildLabelText(const QDate &built, const QDate &today);

#endif // BUILDDATE_H
