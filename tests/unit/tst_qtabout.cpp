/*
 * Drives the About dialog as a user would, both on its own and through the button in the settings
 * dialog, and checks its size, links, texts, fonts and ways of closing. Opened from the settings,
 * the dialog runs a modal loop that holds up the click, so a timer started beforehand observes and
 * closes it from inside. The translation test builds the dialog under a translator that records
 * each text, then matches the labels to those texts.
 */
#include "dialogs/links.h"
#include "dialogs/qtabout.h"
#include "dialogs/qtsettings.h"
#include "render/scenetable.h"
#include "support/x/dialogdriver.h"
#include "support/x/linkcatcher.h"
#include "support/x/recordingtranslator.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QtTest>

#include <algorithm>

namespace {

// A translation as a label shows it once its placeholders are filled in.
bool showsTranslation(const QString &shown, const QString &text)
{
    // Cuts the translation at its placeholders, escapes the pieces so that their punctuation is
    // taken literally, and joins them with ".*". "a %1 b" thus matches "a x b". The pattern is
    // anchored, so the whole label must fit. A text without placeholders can also match as it is
    // or, HTML-escaped, inside a link.
    const QString translated = RecordingTranslator::translated(text);
    QStringList parts;
    for (const QString &part : translated.split(QRegularExpression(QStringLiteral("%\\d"))))
        parts << QRegularExpression::escape(part);
    const QRegularExpression filledIn(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))));
    return shown == translated || shown.contains(translated.toHtmlEscaped()) || filledIn.match(shown).hasMatch();
}

QPushButton *aboutButton(QtSettings &settings)
{
    for (QPushButton *button : settings.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("About..."))
            return button;
    return nullptr;
}

// What the About button led to, seen from inside the About dialog's own
// modal loop.
struct AboutRun
{
    // Turns null by itself when the dialog is destroyed, which lets the caller see whether it
    // outlived its run.
    QPointer<QtAbout> dialog;
    bool opened = false;
    bool modalOverSettings = false;
};

AboutRun runAbout(QtSettings &settings, Closing way)
{
    AboutRun run;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Until the About dialog is the active modal widget, each tick does nothing and the timer
        // tries again 20 ms later.
        QtAbout *about = qobject_cast<QtAbout *>(QApplication::activeModalWidget());
        if (!about)
            return;
        // Stopped before anything else, because waiting for the window runs the event loop and
        // could let this handler start a second time.
        watch.stop();
        run.opened = QTest::qWaitForWindowExposed(about);
        run.dialog = about;
        run.modalOverSettings = about->isModal() && about->parentWidget() == &settings;
        closeDialog(about, way);
    });
    watch.start();
    // Doesn't return until the dialog is closed, so the timer has to be running already.
    QTest::mouseClick(aboutButton(settings), Qt::LeftButton);
    // Covers the case in which no dialog appeared and the handler never stopped the timer.
    watch.stop();
    return run;
}

} // namespace

// The About dialog, alone and as the settings dialog opens it.
class TestQtAbout : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSizeItsLayoutAsks();
    void everyLinkOpensItsPageAndTheDialogStays_data();
    void everyLinkOpensItsPageAndTheDialogStays();
    void sceneLinksReadAsOneLine();
    void closesLikeOkAndLeavesTheSettingsAsTheyWere_data();
    void closesLikeOkAndLeavesTheSettingsAsTheyWere();
    void translatesEveryText();
    void creditIsBoldAndQuotationItalic();
};

void TestQtAbout::keepsTheSizeItsLayoutAsks()
{
    QtAbout about(nullptr);
    // Minimum, maximum and current size all equal the layout's hint, which fixes the size.
    QCOMPARE(about.size(), about.sizeHint());
    QCOMPARE(about.minimumSize(), about.size());
    QCOMPARE(about.maximumSize(), about.size());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // With the maximum in force the request is cut back, so the size must come out unchanged.
    about.resize(about.size() + QSize(80, 60));
    QCOMPARE(about.size(), about.sizeHint());
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                 qPrintable(label->text()));
    }
}

void TestQtAbout::everyLinkOpensItsPageAndTheDialogStays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QUrl>>("targets");

    // Each row names a text that finds the label and the pages its links must open, in order. The
    // shader label has several links, the others one.
    QTest::newRow("credit") << "The Velmora7 authors" << QList<QUrl>{QUrl(Links::projectHome())};
    QTest::newRow("publication") << "How the Velmora7 scenes are made" << QList<QUrl>{QUrl(Links::scenesDocument())};
    QTest::newRow("shaders") << "Based on" << QUrl::fromStringList(Links::sceneSubjects());
}

void TestQtAbout::everyLinkOpensItsPageAndTheDialogStays()
{
    QFETCH(QString, text);
    QFETCH(QList<QUrl>, targets);
    QtAbout about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QLabel *link = labelShowing(about, text);
    QVERIFY(link);

    LinkCatcher links;
    LinkCatcher::clickEachLink(link);
    // Compares number and order as well, so a link that opens twice or out of turn fails.
    QCOMPARE(links.opened(), targets);
    QVERIFY(about.isVisible());
}

// The three shaders are credited in one sentence, each name its own link.
void TestQtAbout::sceneLinksReadAsOneLine()
{
    QtAbout about(nullptr);
    const QLabel *scenes = labelShowing(about, QStringLiteral("Based on"));
    QVERIFY(scenes);
    // Taking the HTML away leaves the sentence as it is read; the markup is checked link by link
    // below.
    QCOMPARE(QTextDocumentFragment::fromHtml(scenes->text()).toPlainText(),
             QStringLiteral("Based on Aurora shader, Dawn shader and Sunset shader"));
    for (int mode = 0; mode < sceneCount; ++mode) {
        const QString link =
            QStringLiteral("<a href=\"%1\">%2 shader</a>").arg(Links::sceneSubjects().at(mode), sceneName(mode));
        QVERIFY2(scenes->text().contains(link), qPrintable(scenes->text()));
    }
    QCOMPARE(scenes->alignment(), Qt::AlignCenter);
    QVERIFY(!scenes->wordWrap());
}

void TestQtAbout::closesLikeOkAndLeavesTheSettingsAsTheyWere_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("OK") << Closing::OkButton;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("Enter") << Closing::Enter;
}

void TestQtAbout::closesLikeOkAndLeavesTheSettingsAsTheyWere()
{
    QFETCH(Closing, closing);
    QtSettings settings(nullptr);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QComboBox *modeBox = settings.findChild<QComboBox *>();
    // Moves the box to a known entry, so that a change made by the About dialog would show.
    modeBox->setCurrentIndex(1);

    // The second round shows that the dialog can be opened again after it was closed.
    for (int time = 0; time < 2; ++time) {
        const AboutRun run = runAbout(settings, closing);
        QVERIFY(run.opened);
        QVERIFY(run.modalOverSettings);
        // It is not enough for the dialog to be hidden: a null pointer proves that it was
        // destroyed.
        QVERIFY2(run.dialog.isNull(), "the About dialog outlived its run");
        QVERIFY(settings.isVisible());
        QCOMPARE(modeBox->currentIndex(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
}

void TestQtAbout::translatesEveryText()
{
    RecordingTranslator translator("QtAbout");
    QCoreApplication::installTranslator(&translator);
    QtAbout about(nullptr);
    // Removed as soon as the dialog is built, so that the list holds the texts looked up during
    // construction.
    QCoreApplication::removeTranslator(&translator);

    QStringList texts = translator.texts();
    // Sorted because the order in which the dialog looks up its texts doesn't matter. The expected
    // list is written in sorted order.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("\"Only that day dawns to which we are awake.\""),
                                 QStringLiteral("(Henry David Thoreau)"), QStringLiteral("About"),
                                 QStringLiteral("Based on <a href=\"%1\">Aurora shader</a>, <a href=\"%2\">Dawn shader</a> "
                                                "and <a href=\"%3\">Sunset shader</a>"),
                                 QStringLiteral("How the Velmora7 scenes are made"),
                                 QStringLiteral("The Velmora7 authors")}));
    QCOMPARE(about.windowTitle(), RecordingTranslator::translated(QStringLiteral("About")));
    // Each label shows its own translation, as text or inside a link's HTML.
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        const auto shown = std::find_if(texts.begin(), texts.end(),
                                        [label](const QString &text) { return showsTranslation(label->text(), text); });
        QVERIFY2(shown != texts.end(), qPrintable(label->text()));
        // A text is used up by the label that shows it, so two labels can't both pass on the same
        // one. The window title has no label and may be left over.
        texts.erase(shown);
    }
}

void TestQtAbout::creditIsBoldAndQuotationItalic()
{
    QtAbout about(nullptr);
    const QLabel *credit = labelShowing(about, QStringLiteral("The Velmora7 authors"));
    const QList<QLabel *> labels = about.findChildren<QLabel *>();
    const auto quoted = std::find_if(labels.begin(), labels.end(),
                                     [](const QLabel *label) { return label->text().startsWith(QLatin1Char('"')); });
    // Both must be found before the iterator is dereferenced and the labels are compared with
    // them.
    QVERIFY(credit && quoted != labels.end());
    const QLabel *quotation = *quoted;
    for (const QLabel *label : labels) {
        // Comparing the two truth values checks both directions: the credit must be bold and every
        // other label must not be. The next line does the same for italics.
        QCOMPARE(label->font().bold(), label == credit);
        QCOMPARE(label->font().italic(), label == quotation);
    }
}

QTEST_MAIN(TestQtAbout)
#include "tst_qtabout.moc"
