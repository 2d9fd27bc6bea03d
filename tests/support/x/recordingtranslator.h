#ifndef RECORDINGTRANSLATOR_H
#define RECORDINGTRANSLATOR_H

#include <QStringList>
#include <QTranslator>

// A translation for one context that notes every text asked for and
// "translates" it into a marked form, so a test sees which texts are
// translatable and that the translation is what gets shown.
class RecordingTranslator : public QTranslator
{
public:
    explicit RecordingTranslator(const QByteArray &context);

    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;

    QStringList texts() const;
    static QString translated(const QString &text);

private:
    QByteArray recordedContext;
    mutable QStringList asked;
};

#endif // RECORDINGTRANSLATOR_H
