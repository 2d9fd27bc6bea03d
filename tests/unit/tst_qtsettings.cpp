/*
 * Opens the settings dialog on a prepared settings file and checks what it shows, when it loads a
 * scene, when it stores the mode and which texts it has translated. storeMode() must come before
 * the dialog is built, since the dialog picks up the mode while being built. The choice is written
 * back only when the dialog is destroyed, so the storing test deletes it by hand and compares the
 * file before and after. The tests reach the combo box and the preview by type, and count shader
 * programs under the preview to tell whether a scene has been loaded.
 */
#include "dialogs/links.h"
#include "dialogs/qtabout.h"
#include "dialogs/qtsettings.h"
#include "render/qtvelmora.h"
#include "render/scenetable.h"
#include "support/files/datafiles.h"
#include "support/x/dialogdriver.h"
#include "support/x/linkcatcher.h"
#include "support/x/recordingtranslator.h"

#include <QComboBox>
#include <QLabel>
#include <QOpenGLShaderProgram>
#include <QtTest>

#include <algorithm>

namespace {

// The scene programs the preview holds: it builds one each time it loads
// a scene.
QList<QOpenGLShaderProgram *> scenePrograms(QtSettings &dialog)
{
    // Relies on the dialog holding a preview, as findChild() returns null when there is none.
    return dialog.findChild<QtVelmora *>()->findChildren<QOpenGLShaderProgram *>();
}

} // namespace

// The settings dialog on its own: what it shows, what it stores and when.
class TestQtSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensOnTheStoredModeWithoutLoadingAScene_data();
    void opensOnTheStoredModeWithoutLoadingAScene();
    void storesTheLastChoiceWhenItGoes_data();
    void storesTheLastChoiceWhenItGoes();
    void choosingAModeLoadsItsSceneAtOnce();
    void offersNoCloseButtonInTheTitleBar();
    void theTuneLinkOpensTheRecording();
    void translatesItsOwnWordsOnly();
};

void TestQtSettings::init()
{
    // Runs before each test and each data row, so no row starts from a mode that an earlier one
    // stored.
    storeMode(testFolder(), NoSettings);
}

void TestQtSettings::opensOnTheStoredModeWithoutLoadingAScene_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");

    // Mode and index are the same number, so the box must list the scenes in the order of the
    // scene table.
    for (int mode = 0; mode < sceneCount; ++mode)
        QTest::addRow("%s", qPrintable(sceneName(mode))) << mode << mode << sceneName(mode);
    QTest::newRow("no settings file") << NoSettings << DefaultMode << sceneName(DefaultMode);
    // The box has no entry for such a mode and shows nothing selected, which is index -1 with
    // empty text. 7 stays unknown only while the table has at most seven scenes.
    QTest::newRow("unknown mode") << 7 << -1 << QString();
    QTest::newRow("negative mode") << -1 << -1 << QString();
}

void TestQtSettings::opensOnTheStoredModeWithoutLoadingAScene()
{
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(QString, shown);
    storeMode(testFolder(), stored);

    QtSettings dialog(nullptr);
    const QComboBox *modeBox = dialog.findChild<QComboBox *>();
    QCOMPARE(modeBox->currentIndex(), index);
    QCOMPARE(modeBox->currentText(), shown);
    // A scene loaded while building the dialog would have left a program
    // before the preview was ever shown.
    QVERIFY(scenePrograms(dialog).isEmpty());
}

void TestQtSettings::storesTheLastChoiceWhenItGoes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<int>("kept");

    QTest::newRow("another chosen, OK") << 2 << QList<int>{0} << Closing::OkButton << 0;
    QTest::newRow("changed and changed back") << 1 << QList<int>{2, 0, 1} << Closing::OkButton << 1;
    QTest::newRow("Escape as OK") << 2 << QList<int>{0} << Closing::Escape << 0;
    QTest::newRow("Enter presses OK") << 0 << QList<int>{1} << Closing::Enter << 1;
    // A dialog that found no file still writes one when it goes, holding the default mode.
    QTest::newRow("no settings file, nothing chosen") << NoSettings << QList<int>{} << Closing::Escape << DefaultMode;
    // An unknown mode leaves the box without a selection, and that must not be stored as -1 or as
    // the default: 7 stays 7 until a scene is picked.
    QTest::newRow("unknown mode, nothing chosen") << 7 << QList<int>{} << Closing::OkButton << 7;
    QTest::newRow("unknown mode, another chosen") << 7 << QList<int>{1} << Closing::Escape << 1;
}

void TestQtSettings::storesTheLastChoiceWhenItGoes()
{
    QFETCH(int, stored);
    QFETCH(QList<int>, choices);
    QFETCH(Closing, closing);
    QFETCH(int, kept);
    storeMode(testFolder(), stored);

    // On the heap, because the moment of destruction is what the test is about.
    QtSettings *dialog = new QtSettings(nullptr);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QComboBox *modeBox = dialog->findChild<QComboBox *>();
    // The box signals only real changes. From stored mode 1, the choices 2, 0, 1 are three changes
    // that end where they began.
    for (int choice : choices)
        modeBox->setCurrentIndex(choice);
    closeDialog(dialog, closing);
    // Closing may only hide the dialog. If it deleted itself, the delete further down would free
    // it a second time.
    QVERIFY(!dialog->isVisible());

    // Nothing is written before the dialog goes.
    QCOMPARE(storedMode(testFolder()), stored);
    delete dialog;
    QCOMPARE(storedMode(testFolder()), kept);
}

void TestQtSettings::choosingAModeLoadsItsSceneAtOnce()
{
    // Starts on another mode than the one chosen later, since selecting the current entry again
    // would signal nothing.
    storeMode(testFolder(), 2);
    QtSettings dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The program appears once the preview is exposed and has set up OpenGL, which can take some
    // turns of the event loop.
    QTRY_COMPARE(scenePrograms(dialog).size(), 1);
    const QOpenGLShaderProgram *shown = scenePrograms(dialog).first();

    dialog.findChild<QComboBox *>()->setCurrentIndex(0);
    // No event loop runs between the choice and these checks, so the new scene must be built
    // within setCurrentIndex() itself. A count of one shows that the old program was deleted, not
    // just replaced.
    QCOMPARE(dialog.findChild<QtVelmora *>()->mode(), 0);
    QCOMPARE(scenePrograms(dialog).size(), 1);
    QVERIFY(scenePrograms(dialog).first() != shown);
    QVERIFY(scenePrograms(dialog).first()->isLinked());
}

void TestQtSettings::offersNoCloseButtonInTheTitleBar()
{
    QtSettings settings(nullptr);
    // Declared after its parent, so it is destroyed first and the parent no longer has it to
    // delete.
    QtAbout about(&settings);
    for (const QDialog *dialog : {static_cast<QDialog *>(&settings), static_cast<QDialog *>(&about)}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        // windowType() leaves out the hint flags, which are tested one by one below.
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        // The executable's own picture, at the size of the largest icon.
        QVERIFY(dialog->windowIcon().availableSizes().contains(QSize(256, 256)));
    }
}

void TestQtSettings::theTuneLinkOpensTheRecording()
{
    QtSettings dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *tune = labelShowing(dialog, QStringLiteral("Recommended tune"));
    QVERIFY(tune);
    // The notes and the words must follow one another unbroken in the label's text, with no tag
    // between them.
    QVERIFY(tune->text().contains(QStringLiteral("\u2669 \u266A Recommended tune \u266B \u266C")));

    LinkCatcher links;
    LinkCatcher::click(tune);
    // Comparing the whole list also catches a link that is opened twice.
    QCOMPARE(links.opened(), QList<QUrl>{QUrl(QString::fromLatin1(Links::tune))});
    QVERIFY(dialog.isVisible());
}

void TestQtSettings::translatesItsOwnWordsOnly()
{
    RecordingTranslator translator("QtSettings");
    // Installed only while the dialog is built, so the recorded texts are those looked up during
    // construction.
    QCoreApplication::installTranslator(&translator);
    QtSettings dialog(nullptr);
    QCoreApplication::removeTranslator(&translator);

    QStringList texts = translator.texts();
    // Which of these four texts is looked up depends on the age of the build, so one of them is
    // required and taken out before the rest is compared with a fixed list.
    const QStringList buildTexts{QStringLiteral("Built today, %1"), QStringLiteral("Built yesterday, %1"),
                                 QStringLiteral("Built on %1, %n days ago"), QStringLiteral("Built on %1")};
    const auto buildText = std::find_if(texts.begin(), texts.end(),
                                        [&](const QString &text) { return buildTexts.contains(text); });
    QVERIFY2(buildText != texts.end(), qPrintable(texts.join(QLatin1Char('|'))));
    texts.erase(buildText);
    // Sorting makes the order of the lookups irrelevant; the text with the leading space comes
    // first.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral(" using %n threads."), QStringLiteral("About..."),
                                 QStringLiteral("Mode:"), QStringLiteral("Recommended tune"),
                                 QStringLiteral("Running on "), QStringLiteral("Settings")}));
    QCOMPARE(dialog.windowTitle(), RecordingTranslator::translated(QStringLiteral("Settings")));
    // Every label shows a translation, as text or inside a link's HTML.
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // Translations are marked with <<, which appears escaped where the text was put into HTML.
        QVERIFY2(label->text().contains(QLatin1String("<<")) || label->text().contains(QLatin1String("&lt;&lt;")),
                 qPrintable(label->text()));
    }
}

QTEST_MAIN(TestQtSettings)
#include "tst_qtsettings.moc"
