/*
 * Shows the settings and About dialogs in each language of a table and compares their texts, their
 * layout and Qt's own words with what is expected. A Translations object puts a language in force
 * while it lives, so the tests create it before any dialog and let it go after them. A second
 * check collects the texts the dialogs ask for and looks each one up in the Linguist source files.
 * The remaining tests cover which language is chosen from a list of wishes, and which translation
 * files are taken from a folder given to Translations.
 */
#include "app/translations.h"
#include "dialogs/builddate.h"
#include "dialogs/qtabout.h"
#include "dialogs/qtsettings.h"
#include "render/scenetable.h"
#include "support/dialogdriver.h"
#include "support/programs.h"
#include "support/recordingtranslator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Tested on the compiled-in date, so the expected texts never change.
const QDate built(2021, 5, 2);
// Two days in May and June: 29 days lead from 2 May to 31 May and one more to 1 June, which makes
// the 30 days in the expected build lines.
const QDate thirtyDaysLater(2021, 6, 1);

// Compares the text as set, including any & that marks a shortcut, and returns the first match at
// any depth. Null means no button shows the text, which the caller's QVERIFY2 turns into a
// failure.
QPushButton *buttonShowing(const QWidget &widget, const QString &text)
{
    for (QPushButton *button : widget.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Keeps the order of the box, so comparing the result with a list checks the order of the entries
// as well as their words.
QStringList comboTexts(const QComboBox &box)
{
    QStringList texts;
    for (int index = 0; index < box.count(); ++index)
        texts << box.itemText(index);
    return texts;
}

// Every text-showing widget whose text needs more room than the layout gave it.
QStringList cutOffTexts(const QWidget &dialog)
{
    // The dialog has to be shown first: before that the layout has not given the widgets their
    // sizes, and comparing them would mean nothing.
    QStringList cut;
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        QString text;
        if (const QLabel *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const QAbstractButton *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const QComboBox *box = qobject_cast<const QComboBox *>(widget))
            text = box->currentText();
        else
            continue;
        // The size hint follows from the text and font in use, so a longer translation raises it.
        // A label that needs 120x20 but got 100x20 is reported as "text (120x20 in 100x20)".
        const QSize needed = widget->sizeHint();
        if (widget->width() < needed.width() || widget->height() < needed.height())
            cut << QStringLiteral("%1 (%2x%3 in %4x%5)")
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(widget->width())
                       .arg(widget->height());
    }
    return cut;
}

// Sorted and without repeats, so a translation may reorder or repeat its placeholders but not drop
// or add one: "%2 of %1, %1" gives %1 and %2. Only a percent sign followed by a digit counts, so
// %n is passed over.
QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

struct Message
{
    QString translation;
    // The type attribute of the translation element. A finished message has none; Linguist writes
    // words such as unfinished or obsolete here.
    QString type;
};

// A Qt Linguist file's messages by context and source text.
QHash<QString, Message> readLinguistFile(const QString &path)
{
    // Stays empty when the file can't be opened, so the caller has to check for an empty result
    // before relying on it.
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // Context and source are remembered from earlier elements, because a translation element comes
    // after both of them in the file. A parse error also makes atEnd() true, so broken XML ends
    // the loop with the messages read up to there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Has to be read before the text: readElementText() moves the reader on to the end of
            // the element, where the attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A key looks like "QtSettings|Settings". Messages with the same context and source
            // share one key, and the later one replaces the earlier.
            messages.insert(context + QLatin1Char('|') + source, Message{xml.readElementText(), type});
        }
    }
    return messages;
}

} // namespace

// The dialogs in each language the program ships, and how the program picks
// one: the translations installed as the program itself installs them.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot ending in _data with the slot of the same name without it, and runs
    // that one once for every row.
    void showsTheDialogsInTheLanguage_data();
    void showsTheDialogsInTheLanguage();
    void everyTextShownHasAFinishedTranslation();
    void choosesTheFirstLanguageItSpeaks_data();
    void choosesTheFirstLanguageItSpeaks();
    void takesTranslationsBesideItsOwnFirst_data();
    void takesTranslationsBesideItsOwnFirst();
};

void TestTranslations::showsTheDialogsInTheLanguage_data()
{
    // Column names and types must match the QFETCH lines of the test, which looks them up by name
    // while running.
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("scenes");
    QTest::addColumn<QString>("aboutButton");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("copyLink");
    QTest::addColumn<QString>("buildLine");

    QTest::newRow("English") << "en-US" << "Settings" << "Mode:" << QStringList{"Aurora", "Dawn", "Sunset"}
                             << "About..." << "About" << "OK" << "Copy &Link Location"
                             << "Built on Sunday, 2 May 2021, 30 days ago";
    QTest::newRow("German") << "de-DE" << "Einstellungen" << "Modus:"
                            << QStringList{"Polarlicht", "Morgenrot", "Sonnenuntergang"} << "Info..." << "Info" << "OK"
                            << "&Link-Adresse kopieren" << "Erstellt am Sonntag, 2. Mai 2021, vor 30 Tagen";
    // French sets a no-break space before the colon. It is written as an escape because it looks
    // like an ordinary space, which would not compare equal.
    QTest::newRow("French") << "fr-FR" << "Paramètres" << "Mode\u00a0:"
                            << QStringList{"Aurore boréale", "Aube", "Coucher de soleil"} << "À propos..."
                            << "À propos" << "OK" << "Copier l'adresse du &lien"
                            << "Compilé le dimanche 2 mai 2021, il y a 30 jours";
    QTest::newRow("Spanish") << "es-ES" << "Configuración" << "Modo:"
                             << QStringList{"Aurora boreal", "Amanecer", "Puesta de sol"} << "Acerca de..."
                             << "Acerca de" << "Aceptar" << "Copiar la ubicación del en&lace"
                             << "Compilado el domingo, 2 de mayo de 2021, hace 30 días";
    QTest::newRow("Brazilian Portuguese") << "pt-BR" << "Configurações" << "Modo:"
                                          << QStringList{"Aurora boreal", "Amanhecer", "Pôr do sol"} << "Sobre..."
                                          << "Sobre" << "OK" << "Copiar localização do &link"
                                          << "Data de compilação: domingo, 2 de maio de 2021 (há 30 dias)";
    QTest::newRow("Japanese") << "ja-JP" << "設定" << "モード:" << QStringList{"オーロラ", "夜明け", "夕焼け"}
                              << "バージョン情報..." << "バージョン情報" << "OK" << "リンクの場所をコピー(&L)"
                              << "ビルド日: 2021年5月2日日曜日 (30 日前)";
    QTest::newRow("Simplified Chinese") << "zh-CN" << "设置" << "模式：" << QStringList{"极光", "黎明", "日落"}
                                        << "关于..." << "关于" << "确定" << "复制链接地址(&L)"
                                        << "构建日期：2021年5月2日星期日（30 天前）";
}

void TestTranslations::showsTheDialogsInTheLanguage()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, title);
    QFETCH(QString, mode);
    QFETCH(QStringList, scenes);
    QFETCH(QString, aboutButton);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, ok);
    QFETCH(QString, copyLink);
    QFETCH(QString, buildLine);

    // Declared before the dialogs, so it is in force when they are built and is destroyed after
    // them.
    const Translations translations({uiLanguage});
    QtSettings settings(nullptr);
    settings.show();
    // Waits for the window to be on screen, so that the sizes checked at the end are those of the
    // finished layout.
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QCOMPARE(settings.windowTitle(), title);
    QVERIFY2(labelShowing(settings, mode), qPrintable(mode));
    QCOMPARE(comboTexts(*settings.findChild<QComboBox *>()), scenes);
    QVERIFY2(buttonShowing(settings, aboutButton), qPrintable(aboutButton));

    // Qt's own words: the OK button and the links' context menu.
    QCOMPARE(settings.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(), ok);
    // Asks for the text under Qt's own context instead of opening the menu, which is enough to
    // show that Qt's catalogue for the language is loaded.
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Copy &Link Location"), copyLink);

    // Day and month names of the language's locale, in its own order (the
    // month by number where the language writes dates so).
    QCOMPARE(buildLabelText(built, thirtyDaysLater), buildLine);
    // The dialog shows the real build date and today's date, so no fixed text can be expected
    // here. The line is computed by the function tested just above, and the weekday name is then
    // checked against the language's locale on its own.
    const QString shownBuildLine = buildLabelText(buildDate(), QDate::currentDate());
    QVERIFY2(labelShowing(settings, shownBuildLine), qPrintable(shownBuildLine));
    QVERIFY2(shownBuildLine.contains(QLocale(uiLanguage).dayName(buildDate().dayOfWeek())), qPrintable(shownBuildLine));

    // Has settings as its parent but lives on the stack. Being declared later it is destroyed
    // first and leaves the parent's children, so the parent does not delete it a second time.
    QtAbout about(&settings);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), aboutTitle);

    // Nothing is cut off, and the About dialog's fixed size is its content's.
    QCOMPARE(cutOffTexts(settings), QStringList());
    QCOMPARE(cutOffTexts(about), QStringList());
    QCOMPARE(about.size(), about.sizeHint());
    QCOMPARE(about.minimumSize(), about.size());
    QCOMPARE(about.maximumSize(), about.size());
}

// What the dialogs ask to have translated, in every branch of the build
// line, has a finished translation in every language, placeholders kept;
// nothing in the files is left unfinished or obsolete.
void TestTranslations::everyTextShownHasAFinishedTranslation()
{
    // The position in this list ties each context to its recorder in the loops below, so both
    // lists have to keep the same order.
    const QByteArrayList contexts{"QtSettings", "QtAbout", "Scene"};
    QList<QSharedPointer<RecordingTranslator>> recorders;
    for (const QByteArray &context : contexts) {
        recorders << QSharedPointer<RecordingTranslator>::create(context);
        // Installing does not hand over ownership: the shared pointers keep the recorders alive
        // until they are removed again below.
        QCoreApplication::installTranslator(recorders.last().data());
    }
    {
        // Building the dialogs is enough to make them ask for their texts, so they are never
        // shown. The ages stand for a build date of tomorrow, today, yesterday and two days ago.
        QtSettings settings(nullptr);
        QtAbout about(&settings);
        for (int age : {-1, 0, 1, 2})
            buildLabelText(built, built.addDays(age));
    }
    QStringList asked;
    // Takes each recorder out before reading it and forms keys the way readLinguistFile() does, so
    // the two can be compared directly.
    for (int index = 0; index < contexts.size(); ++index) {
        QCoreApplication::removeTranslator(recorders[index].data());
        for (const QString &text : recorders[index]->texts())
            asked << QString::fromLatin1(contexts[index]) + QLatin1Char('|') + text;
    }
    // With nothing recorded, the loop over the asked texts would have nothing to check and would
    // pass.
    QVERIFY(!asked.isEmpty());

    for (const QString &language : Translations::offered()) {
        const QString path = sourcePath(QStringLiteral("translations/velmora_%1.ts").arg(language));
        const QHash<QString, Message> messages = readLinguistFile(path);
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        for (const QString &key : asked) {
            const QString where = language + QLatin1String(": ") + key;
            // Comes before the lookups, because operator[] on a constant hash gives an empty
            // Message for an unknown key, and a missing text would look like an empty translation.
            QVERIFY2(messages.contains(key), qPrintable(where + QLatin1String(" is missing")));
            QVERIFY2(!messages[key].translation.isEmpty(), qPrintable(where));
            // The whole key can stand in for the source text, as none of the three context names
            // holds a placeholder.
            QCOMPARE(placeholders(messages[key].translation), placeholders(key));
        }
        // Goes through all messages of the file, not just the asked ones, so a leftover that no
        // dialog uses fails too.
        for (auto message = messages.cbegin(); message != messages.cend(); ++message)
            QVERIFY2(message->type.isEmpty(), qPrintable(language + QLatin1String(": ") + message.key() + QLatin1Char(' ') + message->type));
    }
}

void TestTranslations::choosesTheFirstLanguageItSpeaks_data()
{
    // Language names the translation in use, locale the formats for dates: fr-CA takes the French
    // texts but keeps Canadian formats.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");

    QTest::newRow("first that has a translation") << QStringList{"it-IT", "fr-CA", "de-DE"} << "fr" << "fr_CA";
    // English needs no translation to count as spoken, so the search stops at en-GB and never gets
    // to de-DE.
    QTest::newRow("English before a translation") << QStringList{"it-IT", "en-GB", "de-DE"} << "en" << "en_GB";
    QTest::newRow("a regional variant") << QStringList{"de-AT"} << "de" << "de_AT";
    QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "pt_BR" << "pt_PT";
    QTest::newRow("Simplified Chinese of Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN" << "zh_SG";
    // The Simplified translation does not stand in for zh-TW, so the next wish, Japanese, is
    // taken.
    QTest::newRow("Traditional Chinese has none") << QStringList{"zh-TW", "ja-JP"} << "ja" << "ja_JP";
    QTest::newRow("no language spoken") << QStringList{"it-IT", "ko-KR"} << "en" << "en_US";
    QTest::newRow("no language asked") << QStringList{} << "en" << "en_US";
}

void TestTranslations::choosesTheFirstLanguageItSpeaks()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, locale);

    // Kept to show that the end of the inner block, where the Translations object is destroyed,
    // puts back the earlier default locale and the untranslated texts.
    const QString before = QLocale().name();
    {
        const Translations translations(uiLanguages);
        QCOMPARE(translations.language(), language);
        QCOMPARE(QLocale().name(), locale);
        // One comparison for both cases: the text stays "Settings" exactly when the language is
        // English, since the other languages here all have a different word for it.
        QCOMPARE(QCoreApplication::translate("QtSettings", "Settings") == QLatin1String("Settings"), language == "en");
    }
    QCOMPARE(QCoreApplication::translate("QtSettings", "Settings"), QStringLiteral("Settings"));
    QCOMPARE(QLocale().name(), before);
}

// The Windows program carries Qt's translations beside its own: they come
// before the system's. A translation that is missing or broken leaves the
// dialogs in English, Qt's words included.
void TestTranslations::takesTranslationsBesideItsOwnFirst_data()
{
    // The first two columns are files to copy into the folder, the last two what the dialog should
    // then show.
    QTest::addColumn<QString>("ownFile");
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");

    // Qt 6 has path() in place of the older location(), hence the choice by version inside the
    // call.
    const QString spanishQt = QDir(
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)
#else
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath)
#endif
                                      )
                                  .filePath(QStringLiteral("qtbase_es.qm"));
    // German Qt says "OK" as English does; Spanish Qt in its place shows
    // which one was taken.
    QTest::newRow("Qt's beside the program's") << ":/i18n/velmora_de.qm" << spanishQt << "Einstellungen" << "Aceptar";
    // Spanish Qt words lie in the folder here as well, yet OK is expected: without the program's
    // own translation, Qt's must not be used either.
    QTest::newRow("program's missing") << "" << spanishQt << "Settings" << "OK";
    // The Linguist source under the name of a compiled file: it exists, but QTranslator can't load
    // it.
    QTest::newRow("program's broken") << sourcePath(QStringLiteral("translations/velmora_de.ts")) << spanishQt << "Settings"
                                      << "OK";
}

void TestTranslations::takesTranslationsBesideItsOwnFirst()
{
    QFETCH(QString, ownFile);
    QFETCH(QString, qtFile);
    QFETCH(QString, title);
    QFETCH(QString, ok);

    // Files are copied under the German names whatever they hold, and the folder goes with its
    // contents when the test ends. An empty column skips its copy.
    QTemporaryDir folder;
    if (!ownFile.isEmpty())
        QVERIFY(QFile::copy(ownFile, folder.filePath(QStringLiteral("velmora_de.qm"))));
    if (!qtFile.isEmpty())
        QVERIFY(QFile::copy(qtFile, folder.filePath(QStringLiteral("qtbase_de.qm"))));

    const Translations translations({QStringLiteral("de-DE")}, folder.path());
    QtSettings settings(nullptr);
    QCOMPARE(settings.windowTitle(), title);
    QCOMPARE(settings.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(), ok);
    // The expected language follows from the title: a row that expects "Settings" also expects the
    // program to report English.
    QCOMPARE(translations.language(), title == QLatin1String("Settings") ? QStringLiteral("en") : QStringLiteral("de"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
