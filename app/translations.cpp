#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString english = QStringLiteral("en");

QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

// The offered language a UI language is read in: English for any English,
// nothing for a language the program does not speak. Language and script
// must both agree, so Traditional Chinese is not shown the Simplified
// translation, while every Portuguese reads the Brazilian one.
QString offeredLanguageFor(const QString &uiLanguage, const QString &folder)
{
    const QLocale wanted(uiLanguage);
    if (wanted.language() == QLocale::English)
        return english;
    for (const QString &language : Translations::offered(folder)) {
        const QLocale offered(language);
        if (offered.language() == wanted.language() && offered.script() == wanted.script())
            return language;
    }
    return QString();
}

bool loadInto(QTranslator &translator, const QString &file, const QString &folder)
{
    return translator.load(file, folder) && !translator.isEmpty();
}

} // namespace

QStringList Translations::offered(const QString &folder)
{
    const QString prefix = QStringLiteral("velmora_");
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    for (const QString &file : QDir(folder).entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

Translations::Translations(const QStringList &uiLanguages, const QString &folder)
    : shown(english)
{
    // Dates follow the language of the words around them, in the variant the
    // user asked for (Austrian German names January "Jänner").
    QLocale locale(QLocale::English);
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = offeredLanguageFor(uiLanguage, folder);
        if (language.isEmpty())
            continue;
        // A translation that is missing or does not load leaves English
        // rather than a mix of languages.
        if (loadInto(program, QStringLiteral("velmora_") + language, folder)) {
            shown = language;
            locale = QLocale(uiLanguage);
        } else if (language == english) {
            locale = QLocale(uiLanguage);
        }
        break;
    }
    // English's own file gives its plural forms ("1 thread").
    if (shown == english)
        loadInto(program, QStringLiteral("velmora_") + english, folder);

    if (!program.isEmpty())
        QCoreApplication::installTranslator(&program);
    if (shown != english) {
        // The Windows program carries Qt's translations in its resources;
        // elsewhere the system has them.
        const QString qtFile = QStringLiteral("qtbase_") + shown;
        if (qt.load(qtFile, folder) || qt.load(qtFile, qtTranslationsFolder()))
            QCoreApplication::installTranslator(&qt);
    }
    QLocale::setDefault(locale);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
    QLocale::setDefault(previousLocale);
}

QString Translations::language() const
{
    return shown;
}
