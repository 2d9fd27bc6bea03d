/*
 * Answers translation requests for one context with the marked source text and keeps a list of the
 * distinct texts asked for.
 */
#include "support/x/recordingtranslator.h"

RecordingTranslator::RecordingTranslator(const QByteArray &context)
    : recordedContext(context)
{
}

bool RecordingTranslator::isEmpty() const
{
    // With no file loaded the base class would report itself empty, and Qt announces no language
    // change for an empty translator.
    return false;
}

QString RecordingTranslator::translate(const char *context, const char *sourceText, const char *,
                                       int) const
{
    // A null string lets Qt go on to other translators and finally to the source text.
    if (recordedContext != context)
        return QString();
    const QString text = QString::fromUtf8(sourceText);
    if (!asked.contains(text))
        asked.append(text);
    return translated(text);
}

QStringList RecordingTranslator::texts() const
{
    return asked;
}

QString RecordingTranslator::translated(const QString &text)
{
    return QStringLiteral("<<") + text + QStringLiteral(">>");
}
