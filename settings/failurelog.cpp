/*
 * Prints each failure on standard error and, when asked, replaces the log with it, trying the
 * given path before the user's folder.
 */
#include "settings/failurelog.h"

#include "settings/filereplacement.h"
#include "settings/settingsfolders.h"

#include <cstdio>

void reportFailure(const QString &text, FailureKept kept)
{
    // Standard error gets the local encoding, the log UTF-8.
    QByteArray line = "Velmora7: " + text.toLocal8Bit();
    if (!line.endsWith('\n'))
        line += '\n';
    std::fputs(line.constData(), stderr);
    // The second report takes the default, OnStandardError, so a log that cannot be written is
    // told once and the recursion ends there.
    if (kept == FailureKept::InTheLog && writeSceneLog(programLogPath(), text.toUtf8()).isEmpty())
        reportFailure(QStringLiteral("Velmora.log could not be written, beside the program or in %1.")
                          .arg(inUserFolder(QString())));
}

QString programLogPath()
{
    return besideProgram(QStringLiteral("Velmora.log"));
}

QString writeSceneLog(const QString &path, const QByteArray &text)
{
    for (const QString &candidate : {path, inUserFolder(QStringLiteral("Velmora.log"))}) {
        if (FileReplacement(candidate).replaceWith(text))
            return candidate;
    }
    return QString();
}
