/*
 * Checks the About dialog's size, links, closing, texts and fonts, mostly on a dialog built
 * directly and shown without a modal loop. Opened from the settings it is modal, and the click on
 * the button does not return before it closes. runAbout() therefore sets a timer going before the
 * click, looks at the dialog and closes it from inside that loop, and brings its findings back in
 * an AboutRun. The test then checks that the settings dialog is still there and unchanged.
 */
#include "dialogs/links.h"
#include "dialogs/qtabout.h"
#include "dialogs/qtsettings.h"
#include "support/dialogdriver.h"
#include "support/linkcatcher.h"
#include "support/recordingtranslator.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {

// Goes by the exact untranslated text, dots included; without such a button the result is null.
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
    // Clears itself when the dialog is deleted, so after a run null means that the dialog is gone.
    // It is null as well if none ever appeared, which is why `opened` has to be checked first.
    QPointer<QtAbout> dialog;
    bool opened = false;
    bool modalOverSettings = false;
};

// The click blocks while the dialog is open, so the work happens in the timer's slot, which
// captures the locals by reference. They outlive it, because the timer is a local too.
AboutRun runAbout(QtSettings &settings, Closing way)
{
    AboutRun run;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QtAbout *about = qobject_cast<QtAbout *>(QApplication::activeModalWidget());
        // The first ticks may come before the dialog is up; the timer then just tries again 20 ms
        // later.
        if (!about)
            return;
        // Waiting for the window runs the event loop, where a timer still ticking would enter this
        // slot a second time.
        watch.stop();
        run.opened = QTest::qWaitForWindowExposed(about);
        // Everything is read from the dialog before it is closed, since closing may be the end of
        // the object.
        run.dialog = about;
        run.modalOverSettings = about->isModal() && about->parentWidget() == &settings;
        closeDialog(about, way);
    });
    watch.start();
    QTest::mouseClick(aboutButton(settings), Qt::LeftButton);
    watch.stop();
    return run;
}

} // namespace

// The About dialog, alone and as the settings dialog opens it.
class TestAbout : public QObject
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

void TestAbout::keepsTheSizeItsLayoutAsks()
{
    QtAbout about(nullptr);
    QCOMPARE(about.size(), about.sizeHint());
    // Minimum and maximum both equal to the present size mean that the window cannot be resized.
    QCOMPARE(about.minimumSize(), about.size());
    QCOMPARE(about.maximumSize(), about.size());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Asks for 80 by 60 pixels more than allowed; Qt holds a resize within the minimum and
    // maximum, so the size must stay the hint.
    about.resize(about.size() + QSize(80, 60));
    QCOMPARE(about.size(), about.sizeHint());
    // A label smaller than its own hint would show its text cut off.
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                 qPrintable(label->text()));
    }
}

// The text finds the label and the target is the page it must open. Commas and "and" belong to the
// scene labels' texts, which together read as a sentence.
void TestAbout::everyLinkOpensItsPageAndTheDialogStays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("target");

    QTest::newRow("credit") << "The Velmora7 authors" << QUrl(Links::projectHome());
    QTest::newRow("publication") << "How the Velmora7 scenes are made" << QUrl(Links::scenesDocument());
    QTest::newRow("Aurora") << "Based on Aurora shader" << QUrl(QString::fromLatin1(Links::auroraScene));
    QTest::newRow("Dawn") << ", Dawn shader" << QUrl(QString::fromLatin1(Links::dawnScene));
    QTest::newRow("Sunset") << "and Sunset shader" << QUrl(QString::fromLatin1(Links::sunsetScene));
}

void TestAbout::everyLinkOpensItsPageAndTheDialogStays()
{
    QFETCH(QString, text);
    QFETCH(QUrl, target);
    QtAbout about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QLabel *link = labelShowing(about, text);
    QVERIFY(link);

    // Set up before the click, so that the opened page is recorded here.
    LinkCatcher links;
    LinkCatcher::click(link);
    // Compares the whole list, so a click that opens its page twice fails like one that opens
    // nothing.
    QCOMPARE(links.opened(), QList<QUrl>{target});
    QVERIFY(about.isVisible());
}

void TestAbout::sceneLinksReadAsOneLine()
{
    QtAbout about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QList<QLabel *> scenes{labelShowing(about, QStringLiteral("Based on Aurora shader")),
                           labelShowing(about, QStringLiteral(", Dawn shader")),
                           labelShowing(about, QStringLiteral("and Sunset shader"))};
    // Checked before the labels are used, since a missing one is null.
    QVERIFY(!scenes.contains(nullptr));
    QCOMPARE(scenes[1]->y(), scenes[0]->y());
    QCOMPARE(scenes[2]->y(), scenes[0]->y());
    // right() is the last pixel inside a QRect, so labels that touch still pass: one at x 10 and
    // 90 wide ends at 99, and the next may start at 100.
    QVERIFY(scenes[0]->geometry().right() < scenes[1]->x());
    QVERIFY(scenes[1]->geometry().right() < scenes[2]->x());
}

void TestAbout::closesLikeOkAndLeavesTheSettingsAsTheyWere_data()
{
    QTest::addColumn<Closing>("closing");
    QTest::newRow("OK") << Closing::OkButton;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("Enter") << Closing::Enter;
}

void TestAbout::closesLikeOkAndLeavesTheSettingsAsTheyWere()
{
    QFETCH(Closing, closing);
    QtSettings settings(nullptr);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QComboBox *modeBox = settings.findChild<QComboBox *>();
    // A choice made before About opens, which must read the same after each run.
    modeBox->setCurrentIndex(1);

    // The second round shows that the first left the settings able to open the dialog again.
    for (int time = 0; time < 2; ++time) {
        const AboutRun run = runAbout(settings, closing);
        QVERIFY(run.opened);
        QVERIFY(run.modalOverSettings);
        // The run is known to have opened the dialog by now, so null can only mean that it was
        // deleted.
        QVERIFY2(run.dialog.isNull(), "the About dialog outlived its run");
        QVERIFY(settings.isVisible());
        QCOMPARE(modeBox->currentIndex(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
}

void TestAbout::translatesEveryText()
{
    RecordingTranslator translator("QtAbout");
    // Installed only while the constructor runs, so the recorded texts are the ones the dialog
    // looks up as it is built.
    QCoreApplication::installTranslator(&translator);
    QtAbout about(nullptr);
    QCoreApplication::removeTranslator(&translator);

    QStringList texts = translator.texts();
    // Sorted so that the order of lookups does not matter. The expected list must stay in code
    // point order: punctuation, then capitals, then small letters.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("\"Only that day dawns to which we are awake.\""),
                                 QStringLiteral("(Henry David Thoreau)"), QStringLiteral(", Dawn shader"),
                                 QStringLiteral("About"), QStringLiteral("Based on Aurora shader"),
                                 QStringLiteral("How the Velmora7 scenes are made"),
                                 QStringLiteral("The Velmora7 authors"), QStringLiteral("and Sunset shader")}));
    QCOMPARE(about.windowTitle(), RecordingTranslator::translated(QStringLiteral("About")));
    // Each label shows its own translation, as text or inside a link's HTML.
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        const auto shown = std::find_if(texts.begin(), texts.end(), [label](const QString &text) {
            const QString translated = RecordingTranslator::translated(text);
            return label->text() == translated || label->text().contains(translated.toHtmlEscaped());
        });
        QVERIFY2(shown != texts.end(), qPrintable(label->text()));
        // A text is used up by the label that shows it, so two labels cannot both pass on the same
        // one.
        texts.erase(shown);
    }
}

void TestAbout::creditIsBoldAndQuotationItalic()
{
    QtAbout about(nullptr);
    const QLabel *credit = labelShowing(about, QStringLiteral("The Velmora7 authors"));
    const QList<QLabel *> labels = about.findChildren<QLabel *>();
    // The quotation is known by the quote mark it starts with.
    const auto quoted = std::find_if(labels.begin(), labels.end(),
                                     [](const QLabel *label) { return label->text().startsWith(QLatin1Char('"')); });
    QVERIFY(credit && quoted != labels.end());
    const QLabel *quotation = *quoted;
    for (const QLabel *label : labels) {
        // Works both ways: the credit must be bold and the others must not be. The next line does
        // the same for italics and the quotation.
        QCOMPARE(label->font().bold(), label == credit);
        QCOMPARE(label->font().italic(), label == quotation);
    }
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
