#include "settings/scenesettings.h"
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/frames/oldopengl.h"
#include "support/x/previewhost.h"
#include "support/hosts/unprivileged.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QScopeGuard>
#include <QtTest>


namespace {

void pressKey(const VirtualDisplay &display, const QString &key)
{
    display.xdotool({QStringLiteral("key"), key});
}

// Opens the settings, where the mode box has the focus, and goes with Up to
// the scene before the one shown; true when the program then ends cleanly.
bool chooseTheSceneBefore(UserProcess &saver, const VirtualDisplay &display)
{
    saver.start(display, {});
    if (saver.focusedDialog(display).isEmpty())
        return false;
    pressKey(display, QStringLiteral("Up"));
    pressKey(display, QStringLiteral("Escape"));
    return saver.endsCleanly(10000);
}

} // namespace

// The real executable showing its settings, as a user starts it from a
// folder of their own or from one they may not write to.
class TestSettingsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDialogAndStoresBesideTheProgram_data();
    void showsTheDialogAndStoresBesideTheProgram();
    void keepsTheChoiceInTheUsersFolderWhenTheProgramsFolderIsReadOnly();
    void neverUndoesAnotherWritersChoice_data();
    void neverUndoesAnotherWritersChoice();
    void servesWithoutAUsableOpenGL();
    void isOwnedByTheWindowNamedAfterC();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
};

void TestSettingsEndToEnd::showsTheDialogAndStoresBesideTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("settings switch with a window") << QStringList{QStringLiteral("/c:4711")};
    QTest::newRow("preview switch without a window") << QStringList{QStringLiteral("/p")};
}

void TestSettingsEndToEnd::showsTheDialogAndStoresBesideTheProgram()
{
    QFETCH(QStringList, arguments);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    saver.start(display, arguments);

    const QString dialog = saver.focusedDialog(display);
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(display.xdotool({QStringLiteral("getwindowname"), dialog}).trimmed(), QByteArray("Settings"));
    pressKey(display, QStringLiteral("Escape"));
    QVERIFY(saver.endsCleanly(10000));

    QCOMPARE(storedMode(saver.folder()), DefaultMode);
}

void TestSettingsEndToEnd::keepsTheChoiceInTheUsersFolderWhenTheProgramsFolderIsReadOnly()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    QTemporaryDir home;
    QVERIFY(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(saver.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const auto writable = qScopeGuard([&saver] {
        QFile::setPermissions(saver.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // No permission binds root, so as root the program runs as nobody.
    saver.runAs(home.path(), unprivilegedUser());
    const QString configuration = home.path() + QStringLiteral("/.config/Velmora7");

    QVERIFY(chooseTheSceneBefore(saver, display));
    QCOMPARE(storedMode(saver.folder()), NoSettings);
    QCOMPARE(storedMode(configuration), DefaultMode - 1);

    // A second time goes one scene further only when the dialog opened on
    // the scene stored last.
    QVERIFY(chooseTheSceneBefore(saver, display));
    QCOMPARE(storedMode(configuration), DefaultMode - 2);
}

void TestSettingsEndToEnd::neverUndoesAnotherWritersChoice_data()
{
    QTest::addColumn<bool>("otherIsADialog");
    QTest::addColumn<bool>("changed"); // in the dialog opened first, after the other wrote
    QTest::newRow("another dialog's choice, this one left with Escape") << true << false;
    QTest::newRow("another program's edit, this one left with Escape") << false << false;
    QTest::newRow("another program's edit, then a change in this one") << false << true;
}

// Two writers of the user's own file: a dialog left as it was keeps its
// hands off what the other stored; a change made in it is stored into the
// file as the other left it.
void TestSettingsEndToEnd::neverUndoesAnotherWritersChoice()
{
    QFETCH(bool, otherIsADialog);
    QFETCH(bool, changed);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    QTemporaryDir home;
    const QString user = settingsFile(home.path() + QStringLiteral("/.config/Velmora7"));
    QVERIFY(QDir().mkpath(QFileInfo(user).path()));
    QVERIFY(writeFile(user, "[General]\nMode=" + QByteArray::number(DefaultMode) + "\n"));
    UserProcess first;
    first.runAs(home.path(), QString());
    first.start(display, {});
    QVERIFY(!first.focusedDialog(display).isEmpty());

    QByteArray others = "; another program's\n[General]\nMode=0\nOther=kept\n";
    if (otherIsADialog) {
        UserProcess second;
        second.runAs(home.path(), QString());
        QVERIFY(chooseTheSceneBefore(second, display));
        others = readFile(user);
        QCOMPARE(readSceneMode(user, NoSettings), DefaultMode - 1);
    } else {
        QVERIFY(writeFile(user, others));
    }

    QVERIFY(!first.focusedDialog(display).isEmpty());
    if (changed)
        pressKey(display, QStringLiteral("Up"));
    pressKey(display, QStringLiteral("Escape"));
    QVERIFY(first.endsCleanly(10000));
    QCOMPARE(readFile(user), changed ? QByteArray(others).replace("Mode=0", "Mode=" + QByteArray::number(DefaultMode - 1)) : others);
}

// The language comes from the environment as a desktop session sets it.
// The preview is plain white; the choice is made and kept as always.
void TestSettingsEndToEnd::servesWithoutAUsableOpenGL()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    saver.setEnvironment(oldOpenGL());
    QVERIFY(chooseTheSceneBefore(saver, display));
    QCOMPARE(storedMode(saver.folder()), DefaultMode - 1);
    QVERIFY(QFile::exists(logFile(saver.folder())));
}

// As Windows' Screen Saver Settings starts it: /c:<its window>. On X the
// owner is what a window manager reads, WM_TRANSIENT_FOR.
void TestSettingsEndToEnd::isOwnedByTheWindowNamedAfterC()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost owner(display.environment(), QSize(500, 400));
    UserProcess saver;
    saver.start(display, {QStringLiteral("/c:") + owner.window()});
    const QString dialog = saver.focusedDialog(display);
    QVERIFY(!dialog.isEmpty());

    const QByteArray transientFor =
        display.run(QStringLiteral("xprop"), {QStringLiteral("-id"), dialog, QStringLiteral("WM_TRANSIENT_FOR")});
    QCOMPARE(transientFor.trimmed().split(' ').last().toULongLong(nullptr, 16), owner.window().toULongLong());
    const auto centre = [&display](const QString &window) {
        const QByteArray shell = display.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        QMap<QByteArray, int> values;
        for (const QByteArray &line : shell.split('\n'))
            values.insert(line.split('=').first(), line.split('=').last().toInt());
        return QPoint(values["X"] + values["WIDTH"] / 2, values["Y"] + values["HEIGHT"] / 2);
    };
    QVERIFY2((centre(dialog) - centre(owner.window())).manhattanLength() <= 2,
             qPrintable(QStringLiteral("dialog centre (%1, %2), owner centre (%3, %4)")
                            .arg(centre(dialog).x()).arg(centre(dialog).y())
                            .arg(centre(owner.window()).x()).arg(centre(owner.window()).y())));
    pressKey(display, QStringLiteral("Escape"));
    QVERIFY(saver.endsCleanly(10000));
}

void TestSettingsEndToEnd::speaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("title");

    QTest::newRow("German session") << "LANG" << "de_DE.UTF-8" << "Einstellungen";
    QTest::newRow("Japanese for everything") << "LC_ALL" << "ja_JP.UTF-8" << "設定";
    QTest::newRow("Russian session") << "LANG" << "ru_RU.UTF-8" << "Параметры";
    QTest::newRow("first language spoken") << "LANGUAGE" << "nl:zh_CN:fr" << "设置";
    QTest::newRow("language without translation") << "LANG" << "nl_NL.UTF-8" << "Settings";
}

void TestSettingsEndToEnd::speaksTheUsersLanguage()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, title);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    QProcessEnvironment language;
    language.insert(variable, value);
    saver.setEnvironment(language);
    saver.start(display, {});

    const QString dialog = saver.focusedDialog(display);
    QVERIFY(!dialog.isEmpty());
    QCOMPARE(QString::fromUtf8(display.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), dialog}).trimmed()),
             title);
    pressKey(display, QStringLiteral("Escape"));
    QVERIFY(saver.endsCleanly(10000));
}

QTEST_GUILESS_MAIN(TestSettingsEndToEnd)
#include "tst_settings_e2e.moc"
