#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's own and Qt's translations for the first of the user's UI
// languages the program speaks (English when none is), installed and made
// the default locale for as long as this object lives.
class Translations
{
public:
    // The languages whose translations `folder` holds, as their files name
    // them (velmora_<language>.qm), English among them.
    static QStringList offered(const QString &folder = QStringLiteral(":/i18n"));

    // `uiLanguages` as QLocale::uiLanguages() gives them, most wanted first.
    // The program's translations come from `folder`; Qt's from there first,
    // then from Qt's own translations folder.
    explicit Translations(const QStringList &uiLanguages, const QString &folder = QStringLiteral(":/i18n"));
    ~Translations();

    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language shown: one of offered(), or "en".
    QString language() const;

private:
    QTranslator program;
    QTranslator qt;
    QLocale previousLocale;
    QString shown;
};

#endif // TRANSLATIONS_H
