#include "app/translations.h"

#include <QCoreApplication>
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

// The offered language a UI language is read in: "en" for English, nothing
// for a language the program does not speak. Language and script must both
// agree, so Traditional Chinese is not shown the Simplified translation,
// while every Portuguese reads the Brazilian one.
QString offeredLanguageFor(const QString &uiLanguage)
{
    const QLocale wanted(uiLanguage);
    if (wanted.language() == QLocale::English)
        return english;
    for (const QString &language : Translations::offered()) {
        const QLocale offered(language);
        if (offered.language() == wanted.language() && offered.script() == wanted.script())
            return language;
    }
    return QString();
}

} // namespace

QStringList Translations::offered()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("pt_BR"), QStringLiteral("ja"), QStringLiteral("zh_CN")};
}

Translations::Translations(const QStringList &uiLanguages, const QString &folder)
    : shown(english)
{
    // Dates follow the language of the words around them, in the variant the
    // user asked for (Austrian German names January "Jänner").
    QLocale locale(QLocale::English);
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = offeredLanguageFor(uiLanguage);
        if (language.isEmpty())
            continue;
        // A translation that is missing or does not load leaves English
        // rather than a mix of languages.
        if (language == english
            || (program.load(QStringLiteral("velmora_") + language, folder) && !program.isEmpty())) {
            shown = language;
            locale = QLocale(uiLanguage);
        }
        break;
    }

    if (shown != english) {
        QCoreApplication::installTranslator(&program);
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
