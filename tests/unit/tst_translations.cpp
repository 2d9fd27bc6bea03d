/*
 * Runs the dialogs in the languages the program ships and checks what they show against texts
 * written out here. A Translations object installs a language for as long as it lives, so the
 * tests make one first and then build dialogs or ask for single texts. Further tests compare the
 * translation source files with the texts the dialogs really request, and check which language is
 * chosen from a user's list. The helpers at the top read texts out of widgets and Linguist files,
 * so most tests come down to comparing lists.
 */
#include "app/translations.h"
#include "dialogs/builddate.h"
#include "dialogs/links.h"
#include "dialogs/qtabout.h"
#include "dialogs/qtsettings.h"
#include "render/scenetable.h"
#include "support/x/dialogdriver.h"
#include "support/x/linkcatcher.h"
#include "support/files/programs.h"
#include "support/x/recordingtranslator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// Tested on the compiled-in date, so the expected texts never change.
const QDate built(2021, 5, 2);
// Twenty-nine days to the end of May and one more make the 30 that the build lines below name.
const QDate thirtyDaysLater(2021, 6, 1);

// Compares the whole text, including the & of a keyboard shortcut, and returns null when no button
// matches, which the callers' QVERIFY2 turns into a failure.
QPushButton *buttonShowing(const QWidget &widget, const QString &text)
{
    for (QPushButton *button : widget.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Keeps the order of the entries, so a comparison also notices scenes that changed places.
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
    QStringList cut;
    // Goes through nested widgets too. For a combo box the text reported is just the current
    // entry.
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
        // The size hint is the room the widget asks for with its present text and font. Its real
        // size comes from the layout, so the dialog has to be shown before this is called.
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

QStringList placeholders(const QString &text)
{
    QStringList found;
    // Finds %1 to %9 but not %n, which is checked separately. After sorting and removing
    // duplicates, a translation may reorder or repeat its arguments: \"%2, %1, %2\" gives the same
    // list as \"%1 %2\".
    QRegularExpressionMatchIterator matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

struct Message
{
    QStringList forms; // one, or one per plural form
    // The translation's type attribute. It is empty for a finished message, while Linguist writes
    // words such as unfinished or obsolete into it.
    QString type;
};

// A Qt Linguist file's messages by context and source text.
QHash<QString, Message> readLinguistFile(const QString &path)
{
    QHash<QString, Message> messages;
    QFile file(path);
    // A file that cannot be opened gives an empty table, and the caller reports it with its path.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Context and source are kept from one element to the next: a context's name comes before its
    // messages, and a message's source before its translation.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes belong to the current element, so they are read before the reader
            // moves on.
            Message message{{}, xml.attributes().value(QLatin1String("type")).toString()};
            QString text;
            // Reads up to the closing translation tag. readElementText takes each plural form
            // together with its end tag. The white space between the forms gathers in text, which
            // is not used once there are forms.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
            }
            // A message without plural forms gets its text as the only form. An empty text is
            // added as well, so that a missing translation is found when the forms are checked.
            if (message.forms.isEmpty())
                message.forms << text;
            // The key has the same shape as the ones built from the recorded requests, for example
            // \"QtSettings|Settings\". A second message with the same context and source would
            // replace the first.
            messages.insert(context + QLatin1Char('|') + source, message);
        }
    }
    return messages;
}

QString threadsLine(int count)
{
    // The count both selects the plural form and replaces %n. Context and source text must be the
    // ones the settings dialog uses, because Qt looks a translation up by them.
    return QCoreApplication::translate("QtSettings", " using %n threads.", nullptr, count);
}

} // namespace

// The dialogs in each language the program ships, and how the program picks
// one: the translations installed as the program itself installs them.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDialogsInTheLanguage_data();
    void showsTheDialogsInTheLanguage();
    void countsInTheLanguagesPluralForms_data();
    void countsInTheLanguagesPluralForms();
    void endsTheQuotationAsTheLanguagePunctuates_data();
    void endsTheQuotationAsTheLanguagePunctuates();
    void everyTextShownHasAFinishedTranslation();
    void offersEveryTranslationInTheSourceTree();
    void choosesTheFirstLanguageItSpeaks_data();
    void choosesTheFirstLanguageItSpeaks();
    void takesTranslationsBesideItsOwnFirst_data();
    void takesTranslationsBesideItsOwnFirst();
};

void TestTranslations::showsTheDialogsInTheLanguage_data()
{
    // The cells are the exact texts expected on screen, in the order in which the test fetches
    // them. The ok and copyLink columns come from Qt's own translations, the others from the
    // program's, except for day and month names, which the locale supplies.
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("scenes");
    QTest::addColumn<QString>("aboutButton");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("copyLink");
    QTest::addColumn<QString>("buildLine");
    QTest::addColumn<QString>("shaders");
    QTest::addColumn<bool>("italicQuotation");

    QTest::newRow("English") << "en-US" << "Settings" << "Mode:" << QStringList{"Aurora", "Dawn", "Sunset"}
                             << "About..." << "About" << "OK" << "Copy &Link Location"
                             << "Built on Sunday, 2 May 2021, 30 days ago"
                             << "Based on Aurora shader, Dawn shader and Sunset shader" << true;
    QTest::newRow("German") << "de-DE" << "Einstellungen" << "Modus:"
                            << QStringList{"Polarlicht", "Morgenrot", "Sonnenuntergang"} << "Info..."
                            << "Info über Velmora7" << "OK" << "&Link-Adresse kopieren"
                            << "Erstellt am Sonntag, 2. Mai 2021 (vor 30 Tagen)"
                            << "Basiert auf den Shadern „Polarlicht“, „Morgenrot“ und „Sonnenuntergang“" << true;
    // The mode and the shaders' credit keep French's non-breaking spaces. The build line is
    // written with plain ones, because the test replaces them before comparing.
    QTest::newRow("French") << "fr-FR" << "Paramètres" << "Mode\u00a0:"
                            << QStringList{"Aurore boréale", "Aube", "Coucher de soleil"} << "À propos..."
                            << "À propos de Velmora7" << "OK" << "Copier l'adresse du &lien"
                            << "Compilé le dimanche 2 mai 2021, il y a 30 jours"
                            << "Basé sur les shaders «\u00a0Aurore boréale\u00a0», «\u00a0Aube\u00a0» et "
                               "«\u00a0Coucher de soleil\u00a0»"
                            << true;
    QTest::newRow("Spanish") << "es-ES" << "Configuración" << "Modo:"
                             << QStringList{"Aurora boreal", "Amanecer", "Puesta de sol"} << "Acerca de..."
                             << "Acerca de Velmora7" << "Aceptar" << "Copiar la ubicación del en&lace"
                             << "Compilado el domingo, 2 de mayo de 2021, hace 30 días"
                             << "Basado en los sombreadores «Aurora boreal», «Amanecer» y «Puesta de sol»" << true;
    QTest::newRow("Brazilian Portuguese") << "pt-BR" << "Configurações" << "Modo:"
                                          << QStringList{"Aurora boreal", "Amanhecer", "Pôr do sol"} << "Sobre..."
                                          << "Sobre o Velmora7" << "OK" << "Copiar localização do &link"
                                          << "Compilado em domingo, 2 de maio de 2021, há 30 dias"
                                          << "Baseado nos sombreadores “Aurora boreal”, “Amanhecer” e “Pôr do sol”"
                                          << true;
    QTest::newRow("Italian") << "it-IT" << "Impostazioni" << "Modalità:"
                             << QStringList{"Aurora boreale", "Alba", "Tramonto"} << "Informazioni..."
                             << "Informazioni su Velmora7" << "OK" << "Copia il co&llegamento"
                             << "Compilato domenica 2 maggio 2021 (30 giorni fa)"
                             << "Basato sugli shader «Aurora boreale», «Alba» e «Tramonto»" << true;
    QTest::newRow("Polish") << "pl-PL" << "Ustawienia" << "Tryb:"
                            << QStringList{"Zorza polarna", "Świt", "Zachód słońca"} << "Informacje..."
                            << "Informacje o programie Velmora7" << "OK" << "Skopiuj &adres odsyłacza"
                            << "Data kompilacji: niedziela, 2 maja 2021 (30 dni temu)"
                            << "Na podstawie modułów cieniujących „Zorza polarna”, „Świt” i „Zachód słońca”" << true;
    QTest::newRow("Russian") << "ru-RU" << "Параметры" << "Режим:"
                             << QStringList{"Северное сияние", "Рассвет", "Закат"} << "О программе..."
                             << "О программе Velmora7" << "OK" << "Скопировать &адрес ссылки"
                             << "Дата сборки: воскресенье, 2 мая 2021 г. (30 дней назад)"
                             << "Основано на шейдерах «Северное сияние», «Рассвет» и «Закат»" << true;
    QTest::newRow("Japanese") << "ja-JP" << "設定" << "モード:" << QStringList{"オーロラ", "夜明け", "夕焼け"}
                              << "バージョン情報..." << "Velmora7 のバージョン情報" << "OK" << "リンクの場所をコピー(&L)"
                              << "ビルド日: 2021年5月2日日曜日（30 日前）"
                              << "「オーロラ」シェーダー、「夜明け」シェーダー、「夕焼け」シェーダーを基に作成" << false;
    QTest::newRow("Korean") << "ko-KR" << "설정" << "모드:" << QStringList{"오로라", "새벽", "일몰"} << "정보..."
                            << "Velmora7 정보" << "확인" << "링크 주소 복사(&L)"
                            << "빌드 날짜: 2021년 5월 2일 일요일 (30일 전)"
                            << "‘오로라’ 셰이더, ‘새벽’ 셰이더 및 ‘일몰’ 셰이더를 기반으로 제작" << false;
    QTest::newRow("Simplified Chinese") << "zh-CN" << "设置" << "模式：" << QStringList{"极光", "黎明", "日落"}
                                        << "关于..." << "关于 Velmora7" << "确定" << "复制链接地址(&L)"
                                        << "构建日期：2021年5月2日星期日（30 天前）"
                                        << "基于“极光”着色器、“黎明”着色器和“日落”着色器" << false;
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
    QFETCH(QString, shaders);
    QFETCH(bool, italicQuotation);

    // Made before the dialogs, so that their constructors already find the language installed.
    // Being declared first, it is also destroyed last and stays in force for the whole test.
    const Translations translations({uiLanguage});
    QtSettings settings(nullptr);
    settings.show();
    // The layout gives the widgets their sizes when the dialog is shown, and the check for cut-off
    // texts at the end depends on those.
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QCOMPARE(settings.windowTitle(), title);
    QVERIFY2(labelShowing(settings, mode), qPrintable(mode));
    QCOMPARE(comboTexts(*settings.findChild<QComboBox *>()), scenes);
    QVERIFY2(buttonShowing(settings, aboutButton), qPrintable(aboutButton));
    // The number of threads is the machine's own, so the line is put together here instead of
    // standing in the table. The wording for fixed counts has its own test.
    const QString system = threadsLine(QThread::idealThreadCount());
    QVERIFY2(labelShowing(settings, QSysInfo::prettyProductName() + system), qPrintable(system));

    // Qt's own words: the OK button and the links' context menu.
    QCOMPARE(settings.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(), ok);
    // Asked straight from the translators, so that no context menu has to be opened.
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Copy &Link Location"), copyLink);

    // Day and month names of the language's locale, in its own order (the
    // month by number where the language writes dates so). Newer locale
    // data keeps a space unbroken where older data had a plain one.
    QString builtLine = buildLabelText(built, thirtyDaysLater);
    builtLine.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(builtLine, buildLine);
    // The line compared above had fixed dates. This one has the real build date and today's, and
    // it must be what the dialog's label shows.
    const QString shownBuildLine = buildLabelText(buildDate(), QDate::currentDate());
    QVERIFY2(labelShowing(settings, shownBuildLine), qPrintable(shownBuildLine));
    // The day's name comes from the locale and not from a translation file, so it shows whether
    // the default locale was switched along with the texts.
    QVERIFY2(shownBuildLine.contains(QLocale(uiLanguage).dayName(buildDate().dayOfWeek())), qPrintable(shownBuildLine));

    QtAbout about(&settings);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), aboutTitle);

    // The shaders' credit is one sentence on one line of one label, the
    // scenes named as the settings name them, each name a working link.
    QLabel *credit = labelShowing(about, Links::sceneSubjects().first().toHtmlEscaped());
    QVERIFY(credit);
    // A text document turns the label's HTML into the characters a reader sees, without tags and
    // link addresses.
    QTextDocument shown;
    shown.setHtml(credit->text());
    // Raw, so the non-breaking spaces French puts inside « » stay as they are.
    QCOMPARE(shown.toRawText(), shaders);
    // Both columns have been matched with a dialog by now, so this ties the names in the credit to
    // those in the settings' list.
    for (const QString &scene : scenes)
        QVERIFY2(shaders.contains(scene), qPrintable(scene));
    {
        LinkCatcher links;
        LinkCatcher::clickEachLink(credit);
        // Compares whole lists, so each link must open its own address, once and in the scenes'
        // order.
        QCOMPARE(links.opened(), QUrl::fromStringList(Links::sceneSubjects()));
    }
    // Following a link must not close the dialog.
    QVERIFY(about.isVisible());
    // Chinese, Japanese and Korean set no text in italics.
    const QList<QLabel *> labels = about.findChildren<QLabel *>();
    const auto italic =
        std::count_if(labels.begin(), labels.end(), [](const QLabel *label) { return label->font().italic(); });
    // One italic label, the quotation, or none at all. A second one would fail in any language.
    // The cast is there because std::count_if returns a wider type than int.
    QCOMPARE(int(italic), italicQuotation ? 1 : 0);

    // Nothing is cut off, and the About dialog's fixed size is its content's.
    QCOMPARE(cutOffTexts(settings), QStringList());
    QCOMPARE(cutOffTexts(about), QStringList());
    // The next three lines together mean a fixed size: hint, minimum, maximum and actual size are
    // all equal, so the dialog can be neither stretched nor squeezed.
    QCOMPARE(about.size(), about.sizeHint());
    QCOMPARE(about.minimumSize(), about.size());
    QCOMPARE(about.maximumSize(), about.size());
}

// The count of threads and of days in each language's plural forms: Russian
// and Polish have three, with 21 and 22 in different ones.
void TestTranslations::countsInTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("threads");
    QTest::addColumn<QString>("daysAgo");

    // Plain C strings keep the table compact, and the loop below converts them from UTF-8.
    const struct
    {
        const char *language;
        int count;
        const char *threads;
        const char *daysAgo; // from the build line, when the count is past "yesterday"
    } table[] = {
        {"en-US", 1, " using 1 thread.", nullptr},
        {"en-US", 2, " using 2 threads.", "2 days ago"},
        {"en-US", 5, " using 5 threads.", "5 days ago"},
        {"de-DE", 1, " mit 1 Thread.", nullptr},
        {"de-DE", 2, " mit 2 Threads.", "(vor 2 Tagen)"},
        {"de-DE", 5, " mit 5 Threads.", "(vor 5 Tagen)"},
        {"fr-FR", 1, " avec 1 thread.", nullptr},
        {"fr-FR", 2, " avec 2 threads.", "il y a 2 jours"},
        {"fr-FR", 5, " avec 5 threads.", "il y a 5 jours"},
        {"es-ES", 1, " con 1 subproceso.", nullptr},
        {"es-ES", 2, " con 2 subprocesos.", "hace 2 días"},
        {"es-ES", 5, " con 5 subprocesos.", "hace 5 días"},
        {"pt-BR", 1, " com 1 thread.", nullptr},
        {"pt-BR", 2, " com 2 threads.", "há 2 dias"},
        {"pt-BR", 5, " com 5 threads.", "há 5 dias"},
        {"it-IT", 1, " con 1 thread.", nullptr},
        {"it-IT", 2, " con 2 thread.", "(2 giorni fa)"},
        {"it-IT", 5, " con 5 thread.", "(5 giorni fa)"},
        {"pl-PL", 1, " i używa 1 wątku.", nullptr},
        {"pl-PL", 2, " i używa 2 wątków.", "(2 dni temu)"},
        {"pl-PL", 5, " i używa 5 wątków.", "(5 dni temu)"},
        {"pl-PL", 21, " i używa 21 wątków.", "(21 dni temu)"},
        {"pl-PL", 22, " i używa 22 wątków.", "(22 dni temu)"},
        {"ru-RU", 1, ", используется 1 поток.", nullptr},
        {"ru-RU", 2, ", используются 2 потока.", "(2 дня назад)"},
        {"ru-RU", 5, ", используется 5 потоков.", "(5 дней назад)"},
        {"ru-RU", 21, ", используется 21 поток.", "(21 день назад)"},
        {"ru-RU", 22, ", используются 22 потока.", "(22 дня назад)"},
        {"ja-JP", 1, "、1 スレッドを使用", nullptr},
        {"ja-JP", 2, "、2 スレッドを使用", "（2 日前）"},
        {"ja-JP", 5, "、5 スレッドを使用", "（5 日前）"},
        {"ko-KR", 1, ", 스레드 1개 사용", nullptr},
        {"ko-KR", 2, ", 스레드 2개 사용", "(2일 전)"},
        {"ko-KR", 5, ", 스레드 5개 사용", "(5일 전)"},
        {"zh-CN", 1, "，使用 1 个线程。", nullptr},
        {"zh-CN", 2, "，使用 2 个线程。", "（2 天前）"},
        {"zh-CN", 5, "，使用 5 个线程。", "（5 天前）"},
    };
    // The rows are named by language and count, such as \"ru-RU 21\". A null daysAgo becomes a
    // null QString, which the test takes as nothing to compare.
    for (const auto &row : table)
        QTest::addRow("%s %d", row.language, row.count)
            << row.language << row.count << QString::fromUtf8(row.threads) << QString::fromUtf8(row.daysAgo);
}

void TestTranslations::countsInTheLanguagesPluralForms()
{
    QFETCH(QString, uiLanguage);
    QFETCH(int, count);
    QFETCH(QString, threads);
    QFETCH(QString, daysAgo);

    const Translations translations({uiLanguage});
    QCOMPARE(threadsLine(count), threads);
    // The count serves as the age in days too: for 21, the build line is made for 23 May 2021 and
    // must end in the form for 21 days.
    const QString buildLine = buildLabelText(built, built.addDays(count));
    // For a count of 1 the line says yesterday in words, without a number, so there is no plural
    // form to check. Only the ending is compared, as the date before it is covered by the test of
    // the dialogs.
    if (!daysAgo.isEmpty())
        QVERIFY2(buildLine.endsWith(daysAgo), qPrintable(buildLine));
}

// Russian and Spanish set a quotation's full stop after the closing
// guillemet; German and English inside the marks.
void TestTranslations::endsTheQuotationAsTheLanguagePunctuates_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("ending");
    QTest::newRow("Russian") << "ru-RU" << QString::fromUtf8("пробудились».");
    QTest::newRow("Spanish") << "es-ES" << QString::fromUtf8("despiertos».");
    QTest::newRow("German") << "de-DE" << QString::fromUtf8("sind.“");
    QTest::newRow("English") << "en-US" << "awake.\"";
}

void TestTranslations::endsTheQuotationAsTheLanguagePunctuates()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, ending);
    const Translations translations({uiLanguage});
    // The lookup needs the source text letter for letter, with its straight quotation marks. The
    // marks in the result are the translation's own.
    const QString quotation = QCoreApplication::translate("QtAbout", "\"Only that day dawns to which we are awake.\"");
    QVERIFY2(quotation.endsWith(ending), qPrintable(quotation));
}

// What the dialogs ask to have translated, in every branch of the build
// line, has a finished translation in every language, placeholders kept;
// nothing in the files is left unfinished or obsolete.
void TestTranslations::everyTextShownHasAFinishedTranslation()
{
    const QByteArrayList contexts{"QtSettings", "QtAbout", "Scene"};
    // Each recorder stands at the same index as its context, which the loop that collects the
    // texts relies on. installTranslator does not take ownership, so the shared pointers keep the
    // recorders alive.
    QList<QSharedPointer<RecordingTranslator>> recorders;
    for (const QByteArray &context : contexts) {
        recorders << QSharedPointer<RecordingTranslator>::create(context);
        QCoreApplication::installTranslator(recorders.last().data());
    }
    {
        // No Translations object exists in this test. The dialogs are built but not shown, and
        // what they request while being built is what the files are checked for.
        QtSettings settings(nullptr);
        QtAbout about(&settings);
        // The current date lies before the build date, on it, one day after it and two days after
        // it, so that the wording of each case is requested.
        for (int age : {-1, 0, 1, 2})
            buildLabelText(built, built.addDays(age));
    }
    QStringList asked;
    for (int index = 0; index < contexts.size(); ++index) {
        // Taken out before its texts are read, so the list is complete and later lookups no longer
        // reach it.
        QCoreApplication::removeTranslator(recorders[index].data());
        for (const QString &text : recorders[index]->texts())
            asked << QString::fromLatin1(contexts[index]) + QLatin1Char('|') + text;
    }
    // Without this check, a recorder that caught nothing would leave the loops below with nothing
    // to compare, and the test would pass.
    QVERIFY(!asked.isEmpty());

    // English's own file holds only what English says differently from its
    // source: the plural forms.
    for (const QString &language : Translations::offered()) {
        const QString path = sourcePath(QStringLiteral("translations/velmora_%1.ts").arg(language));
        const QHash<QString, Message> messages = readLinguistFile(path);
        // An empty table means that the file is missing, unreadable or without messages.
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        for (const QString &key : asked) {
            const bool plural = key.contains(QLatin1String("%n"));
            // English may leave out a text that has no plural, since the source text is then shown
            // as it stands.
            if (language == QLatin1String("en") && !plural)
                continue;
            const QString where = language + QLatin1String(": ") + key;
            QVERIFY2(messages.contains(key), qPrintable(where + QLatin1String(" is missing")));
            // Plural messages are checked form by form, so a single empty or wrong form is enough
            // to fail.
            for (const QString &form : messages[key].forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where));
                // The key also contains the context, but no context has a % in it, so the
                // placeholders found are those of the source text.
                QCOMPARE(placeholders(form), placeholders(key));
                // Works in both directions: a plural form must contain %n, and an ordinary text
                // must not, as its %n would be shown unreplaced.
                QVERIFY2(form.contains(QLatin1String("%n")) == plural, qPrintable(where + QLatin1String(": ") + form));
            }
        }
        // Goes through all messages in the file, including those the dialogs did not ask for, so
        // leftovers are found too.
        for (auto message = messages.cbegin(); message != messages.cend(); ++message)
            QVERIFY2(message->type.isEmpty(), qPrintable(language + QLatin1String(": ") + message.key() + QLatin1Char(' ') + message->type));
    }
}

// Adding a language is adding its file: the program offers what the source
// tree translates, English included.
void TestTranslations::offersEveryTranslationInTheSourceTree()
{
    QStringList files = QDir(sourcePath(QStringLiteral("translations"))).entryList({QStringLiteral("velmora_*.ts")});
    // Keeps what stands between the prefix and the suffix: velmora_pt_BR.ts becomes pt_BR. The
    // directory lists its files by name, so offered() must return the languages in that order.
    files.replaceInStrings(QRegularExpression(QStringLiteral("^velmora_(.*)\\.ts$")), QStringLiteral("\\1"));
    QCOMPARE(Translations::offered(), files);
    QVERIFY(files.contains(QStringLiteral("en")));
    // One for each language in the table of showsTheDialogsInTheLanguage. More are welcome, fewer
    // would mean that one was lost.
    QVERIFY(files.size() >= 11);
}

void TestTranslations::choosesTheFirstLanguageItSpeaks_data()
{
    // The user's languages stand in order of preference. The other two columns are separate
    // results: the translation that is used and the locale that formats dates and numbers.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");

    // Dutch has no translation and is passed over. Canadian French gets the French texts, but the
    // locale stays Canadian instead of becoming that of France.
    QTest::newRow("first that has a translation") << QStringList{"nl-NL", "fr-CA", "de-DE"} << "fr" << "fr_CA";
    QTest::newRow("English before a translation") << QStringList{"nl-NL", "en-GB", "de-DE"} << "en" << "en_GB";
    QTest::newRow("a regional variant") << QStringList{"de-AT"} << "de" << "de_AT";
    // The Brazilian texts serve Portugal too, with dates written the Portuguese way.
    QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "pt_BR" << "pt_PT";
    QTest::newRow("Simplified Chinese of Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN" << "zh_SG";
    // The Simplified Chinese texts are not offered to readers of Traditional Chinese, so the next
    // language in the list is taken.
    QTest::newRow("Traditional Chinese has none") << QStringList{"zh-TW", "ja-JP"} << "ja" << "ja_JP";
    QTest::newRow("Russian of Ukraine") << QStringList{"nl-NL", "ru-UA"} << "ru" << "ru_UA";
    QTest::newRow("Korean") << QStringList{"ko-KR", "en-US"} << "ko" << "ko_KR";
    // When nothing in the list is spoken, the locale falls back together with the texts. Dutch
    // dates do not appear among English words.
    QTest::newRow("no language spoken") << QStringList{"nl-NL", "sv-SE"} << "en" << "en_US";
    QTest::newRow("no language asked") << QStringList{} << "en" << "en_US";
}

void TestTranslations::choosesTheFirstLanguageItSpeaks()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, locale);

    // Remembered so that the end of the test can show that the default locale comes back.
    const QString before = QLocale().name();
    {
        const Translations translations(uiLanguages);
        QCOMPARE(translations.language(), language);
        QCOMPARE(QLocale().name(), locale);
        // Both sides are truth values: the title must stay as in the source for English and must
        // differ from it for each other language.
        QCOMPARE(QCoreApplication::translate("QtSettings", "Settings") == QLatin1String("Settings"), language == "en");
    }
    // The object is gone after the block, and it must have taken its translators and its locale
    // with it.
    QCOMPARE(QCoreApplication::translate("QtSettings", "Settings"), QStringLiteral("Settings"));
    QCOMPARE(QLocale().name(), before);
}

// The Windows program carries Qt's translations beside its own: they come
// before the system's. A translation that is missing or broken leaves the
// dialogs in English, Qt's words included.
void TestTranslations::takesTranslationsBesideItsOwnFirst_data()
{
    // The first two columns name files to copy into a folder under the names of the German
    // translations. An empty name leaves that file out.
    QTest::addColumn<QString>("ownFile");
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");

    // Qt 6 renamed the function that returns the folder of Qt's own translations.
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
    // German is asked for and a translation of Qt lies ready, yet the button says OK and not
    // Aceptar: without the program's own texts Qt's are not taken either, so the languages do not
    // mix.
    QTest::newRow("program's missing") << "" << spanishQt << "Settings" << "OK";
    // A Linguist source file under the name of a compiled one. It exists but cannot be loaded, and
    // it must count as missing.
    QTest::newRow("program's broken") << sourcePath(QStringLiteral("translations/velmora_de.ts")) << spanishQt << "Settings"
                                      << "OK";
}

void TestTranslations::takesTranslationsBesideItsOwnFirst()
{
    QFETCH(QString, ownFile);
    QFETCH(QString, qtFile);
    QFETCH(QString, title);
    QFETCH(QString, ok);

    // Declared before the translations, so the folder and its files are removed after the object
    // that loads from them is gone.
    QTemporaryDir folder;
    if (!ownFile.isEmpty())
        QVERIFY(QFile::copy(ownFile, folder.filePath(QStringLiteral("velmora_de.qm"))));
    // Copying fails when the source does not exist, so a Qt installation without its Spanish
    // translation fails here and not with a puzzling button text below.
    if (!qtFile.isEmpty())
        QVERIFY(QFile::copy(qtFile, folder.filePath(QStringLiteral("qtbase_de.qm"))));

    const Translations translations({QStringLiteral("de-DE")}, folder.path());
    QtSettings settings(nullptr);
    QCOMPARE(settings.windowTitle(), title);
    QCOMPARE(settings.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(), ok);
    // The rows need no column for the language, because the expected title already tells: Settings
    // means English, anything else German.
    QCOMPARE(translations.language(), title == QLatin1String("Settings") ? QStringLiteral("en") : QStringLiteral("de"));
}

// The dialogs are widgets, so this runs with a full application object.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
