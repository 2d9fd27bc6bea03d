/*
 * Checks an installer package from two sides: the rows in its tables, and what installing,
 * repeating, refusing, replacing and removing it does to a Windows folder tree and registry under
 * Wine. One prefix is prepared at the start and is only copied afterwards, so the cases that
 * install cannot affect one another. They run msiexec, compare its exit code, then look at the
 * files, at what reg query prints, and at the difference between snapshots taken before and after.
 * The cases that show the program share one X display through a global pointer, which has to be
 * set before they run.
 */
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/files/programs.h"
#include "support/files/testcertificate.h"
#include "support/frames/landmarks.h"
#include "support/wine/prefixsnapshot.h"
#include "support/wine/wineprocess.h"
#include "support/wine/wineuser.h"
#include "support/wine/winetestmain.h"
#include "support/wine/winewindow.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

// The MSI for administrators, Velmora7-<version>-win64.msi, as they deploy
// it: msiexec without a user interface under Wine, each case on a fresh
// Windows of its own (a copy of one new prefix), the installed program run
// from the system folder on a private X server. Its tables are read back
// with msitools' msiinfo.
namespace {

const QSize screenSize(1280, 720);
// The path as Windows sees it, for starting the program. The same folder is reached from the Unix
// side through systemFolder(), so the two have to change together.
const QString installedProgram = QStringLiteral("C:\\windows\\system32\\Velmora7.scr");
// Fixed for good: a package with another upgrade code is another product,
// which would install beside this one instead of replacing it.
const QString upgradeCode = QStringLiteral("{059B0762-8F42-4B0A-86C3-452D25E71DAB}");
// msiexec's "fatal error during installation", 1603, as a Unix exit status
// keeps it: its lowest byte.
constexpr int installationFailed = 1603 & 0xff;

// Nothing in the cases assigns this or tests it for null; main hands it to wineTestMain, and it
// must point to a running display before fullScreenProblem or the settings dialog's check uses it.
VirtualDisplay *display = nullptr;

QString systemFolder(const WineUser &user)
{
    return user.path(QStringLiteral("prefix/drive_c/windows/system32"));
}

QString documentsFolder(const WineUser &user)
{
    // The package builds this path from a chain of Directory rows: DocsFolder inside VelmoraFolder
    // inside ProgramFiles64Folder.
    return user.path(QStringLiteral("prefix/drive_c/Program Files/Velmora7/docs"));
}

// msiexec as an administrator runs it from a script. The latest log stays
// beside the test for a look when a case fails.
int msiexec(const WineUser &user, const QString &action, const QString &package, const QStringList &properties = {})
{
    // Starts at a value that is neither success (0) nor installationFailed (67), so an exit code
    // that was never filled in cannot pass for either.
    int exitCode = -1;
    // With /qn no dialog can wait for an answer nobody gives. The properties go last, as
    // NAME=value words such as SCENE=Dawn.
    user.run(QStringLiteral("msiexec"),
             QStringList{action, WineUser::windowsPath(package), QStringLiteral("/qn"), QStringLiteral("/l*v"),
                         WineUser::windowsPath(testFolder() + QStringLiteral("/msiexec.log"))}
                 + properties,
             &exitCode, 300000);
    return exitCode;
}

int install(const WineUser &user, const QString &package, const QStringList &properties = {})
{
    return msiexec(user, QStringLiteral("/i"), package, properties);
}

// A value as `reg query` prints it; empty when there is none.
QString registryValue(const WineUser &user, const QString &key, const QString &name)
{
    const QString printed = QString::fromLocal8Bit(
        user.run(QStringLiteral("reg"), {QStringLiteral("query"), key, QStringLiteral("/v"), name}));
    // The name is escaped because it goes into a pattern. The lazy group followed by \s*$ leaves
    // trailing blanks and a carriage return out of the value, so it can be compared exactly. A key
    // that does not exist prints no such line and gives the same empty string as a missing value.
    const QRegularExpression line(QStringLiteral("^\\s+%1\\s+REG_\\w+\\s+(.*?)\\s*$").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption);
    return line.match(printed).captured(1);
}

// A table of the package as msiinfo exports it: a row a line, tab between
// columns.
QString table(const QString &package, const QString &name)
{
    QProcess msiinfo;
    msiinfo.start(QStringLiteral("msiinfo"), {QStringLiteral("export"), package, name});
    msiinfo.waitForFinished(60000);
    // The carriage returns have to go: in the callers' multiline patterns $ matches just before a
    // line feed, so a \r would block a match or end up in the captured value. If msiinfo cannot be
    // started, the text is empty.
    return QString::fromUtf8(msiinfo.readAllStandardOutput()).remove(QLatin1Char('\r'));
}

QString packageProperty(const QString &package, const QString &name)
{
    // The name goes into the pattern as it is, so it must be a plain property name such as
    // ProductCode. The tab after it keeps a longer name with the same beginning from matching.
    const QRegularExpression row(QStringLiteral("^%1\\t(.*)$").arg(name), QRegularExpression::MultilineOption);
    return row.match(table(package, QStringLiteral("Property"))).captured(1);
}

// A GUID as Windows Installer's registry names it: each of its first three
// groups reversed, then every byte's two digits swapped.
QString packed(const QString &guid)
{
    // Without braces and hyphens 32 digits remain, and the positions below count on that. The
    // upgrade code becomes 059B07628F424B0A86C3452D25E71DAB.
    const QString digits = QString(guid).remove(QRegularExpression(QStringLiteral("[{}-]")));
    QString result;
    // The groups start at digits 0, 8 and 12 and are 8, 4 and 4 long: 059B0762 turns into
    // 2670B950, 8F42 into 24F8, 4B0A into A0B4.
    for (const int from : {0, 8, 12}) {
        QString group = digits.mid(from, from == 0 ? 8 : 4);
        std::reverse(group.begin(), group.end());
        result += group;
    }
    // The other 16 digits keep their byte order and only swap within each pair: 86C3452D25E71DAB
    // gives 683C54D2527ED1BA. The whole upgrade code is then 2670B95024F8A0B4683C54D2527ED1BA.
    for (int i = 16; i < 32; i += 2)
        result += digits.mid(i + 1, 1) + digits.mid(i, 1);
    return result;
}

// What Windows Installer keeps for itself on every Windows once it has
// installed anything at all: its cache folder and its registry's containers.
// Everything below them that names the product must go.
const QStringList installersOwn{
    QStringLiteral("file C:/windows/Installer"),
    QStringLiteral("key HKLM/Software/Classes/Installer/Features"),
    QStringLiteral("key HKLM/Software/Classes/Installer/Products"),
    QStringLiteral("key HKLM/Software/Classes/Installer/UpgradeCodes"),
    QStringLiteral("key HKLM/Software/Microsoft/Windows/CurrentVersion/Installer/UpgradeCodes"),
    QStringLiteral("key HKLM/Software/Microsoft/Windows/CurrentVersion/Installer/UserData/S-1-5-18/Components"),
    QStringLiteral("key HKLM/Software/Microsoft/Windows/CurrentVersion/Installer/UserData/S-1-5-18/Products"),
};

QStringList leftBehind(const PrefixSnapshot &after, const PrefixSnapshot &before)
{
    // removeAll compares whole entries, so only the containers themselves are forgiven. A key
    // below Installer/Products, for example, stays in the list and fails the case. Entries that
    // vanished do not show up here, since only additions are asked for.
    QStringList added = after.addedSince(before);
    for (const QString &own : installersOwn)
        added.removeAll(own);
    return added;
}

QStringList files(const QStringList &entries)
{
    // Snapshot entries begin with their kind, "file " or "key ", so this drops the registry's
    // part.
    return entries.filter(QRegularExpression(QStringLiteral("^file ")));
}

// The installed program full screen, judged as the Windows program's own
// tests judge it; any key ends it.
QString fullScreenProblem(const WineUser &user, int mode)
{
    WineProcess saver(user, installedProgram, {QStringLiteral("/s")});
    // This grab only serves to wait until something is drawn; the picture that is judged is the
    // later one, taken after the scene has run on for a second.
    QImage screen = display->grabUntil(showsAPicture);
    QTest::qWait(1000); // a few frames on
    screen = display->grab();
    screen.save(QStringLiteral("installed-fullscreen-%1.png").arg(mode));
    // The picture is tested again because the second grab is a new one. sceneProblem is asked only
    // when there is a picture to compare with the mode.
    QString problem = showsAPicture(screen) ? sceneProblem(mode, screen) : QStringLiteral("no picture: ") + saver.status();
    display->xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    // Escape is sent even after a bad picture, but the ending is judged only if nothing failed
    // before, so that an earlier problem is not overwritten.
    if (problem.isEmpty() && !saver.endsCleanly(20000))
        problem = QStringLiteral("it did not end: ") + saver.status();
    return problem;
}

} // namespace

// Qt Test runs the slots in the order they are declared, calls a matching _data slot first for its
// rows, and puts init and cleanup around each row. The order carries no meaning here, as no case
// uses what another one installed.
class TestWindowsInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tablesNameWhatGoesWhere_data();
    void tablesNameWhatGoesWhere();

    void quietInstallServesEveryUser();
    void sceneIsEveryonesWhenGiven_data();
    void sceneIsEveryonesWhenGiven();
    void anotherSceneStopsTheInstall_data();
    void anotherSceneStopsTheInstall();
    void uninstallRemovesWhatTheInstallAdded();
    void newerVersionReplacesTheOlder();

private:
    std::unique_ptr<WineUser> freshWindows();

    // The prefix the copies are made from. Installing into it would put the product into the later
    // copies and spoil their snapshots.
    WineUser newWindows;
};

void TestWindowsInstaller::initTestCase()
{
    // A failure here stops the whole run, as Qt Test executes no case after a failed initTestCase.
    // A package that was not built only skips the cases, in init().
    QVERIFY2(QFileInfo(programs::winTool()).isFile(), "velmora-wintool.exe was not built (MinGW-w64 missing?)");
    QVERIFY2(newWindows.createPrefix(), "Wine could not set up its prefix");
}

void TestWindowsInstaller::init()
{
    if (!QFileInfo(programs::windowsInstaller()).isFile())
        QSKIP("The MSI was not built (./build-windows.sh builds it)");
}

void TestWindowsInstaller::cleanup()
{
    // Qt Test calls this after a failed case as well.
    WineProcess::noteCaseEnd();
}

std::unique_ptr<WineUser> TestWindowsInstaller::freshWindows()
{
    auto user = std::make_unique<WineUser>();
    // Gives null when the copy fails. QVERIFY cannot stand here because it leaves its function
    // with a plain return, so the callers must check the pointer before they use it.
    return user->copyPrefix(newWindows) ? std::move(user) : nullptr;
}

void TestWindowsInstaller::tablesNameWhatGoesWhere_data()
{
    QTest::addColumn<QString>("table");
    // The patterns are matched in multiline mode, so ^ and $ hold them to a single row of the
    // exported table.
    QTest::addColumn<QString>("row");
    // Component rows: name, its GUID, folder, attributes (256: 64-bit),
    // condition, key path.
    QTest::newRow("the program, 64-bit, in the system folder")
        << "Component" << "^Program\\t\\{[0-9A-F-]{36}\\}\\tSystem64Folder\\t256\\t\\tProgram$";
    // ~= ignores case. NOT Installed keeps a repeated install from adding the file later, and the
    // REMOVE part makes the condition true on a full uninstall, where SCENE is not given.
    QTest::newRow("Dawn's file only with SCENE=Dawn, the first time")
        << "Component"
        << "^DawnForEveryone\\t\\{[0-9A-F-]{36}\\}\\tSystem64Folder\\t256\\t\\(NOT Installed AND SCENE ~= \"Dawn\"\\) OR REMOVE ~= \"ALL\"\\tDawnForEveryone$";
    QTest::newRow("the program's file") << "File" << "^Program\\tProgram\\tVelmora7.scr\\t\\d+\\t";
    QTest::newRow("the scene's file") << "File" << "^DawnForEveryone\\tDawnForEveryone\\tVelmora.ini\\t";
    QTest::newRow("Program Files\\Velmora7") << "Directory" << "^VelmoraFolder\\tProgramFiles64Folder\\tVelmora7$";
    QTest::newRow("...\\docs") << "Directory" << "^DocsFolder\\tVelmoraFolder\\tdocs$";
    QTest::newRow("the documents") << "File" << "\\tscenes.md\\t\\d+\\t";
    QTest::newRow("the upgrade code") << "Property" << QStringLiteral("^UpgradeCode\\t%1$").arg(QRegularExpression::escape(upgradeCode));
    // The lower bound is empty and the upper bound is this version. Attributes of 1 leave out the
    // flag that would include the upper bound, so a package of the same version does not count as
    // an older one.
    QTest::newRow("older versions replaced")
        << "Upgrade" << QStringLiteral("^%1\\t\\t%2\\t\\t1\\t\\tWIX_UPGRADE_DETECTED$")
                            .arg(QRegularExpression::escape(upgradeCode), QRegularExpression::escape(programs::version()));
    QTest::newRow("the version") << "Property" << QStringLiteral("^ProductVersion\\t%1$").arg(QRegularExpression::escape(programs::version()));
    QTest::newRow("the name") << "Property" << "^ProductName\\tVelmora7$";
    QTest::newRow("for every user") << "Property" << "^ALLUSERS\\t1$";
    QTest::newRow("the icon in Apps & features") << "Property" << "^ARPPRODUCTICON\\tvelmora.ico$";
    // A property set on the command line reaches the elevated part of an install only if it is
    // listed here. The word boundaries let SCENE stand anywhere in the list.
    QTest::newRow("SCENE passed on to the installation") << "Property" << "^SecureCustomProperties\\t.*\\bSCENE\\b";
    // Installed comes first so that an uninstall or a repeated install gets through, and NOT SCENE
    // lets an install without the property through. The second column is the message shown on
    // refusal.
    QTest::newRow("SCENE checked")
        << "LaunchCondition"
        << "^Installed OR NOT SCENE OR SCENE ~= \"Aurora\" OR SCENE ~= \"Dawn\" OR SCENE ~= \"Sunset\"\\tSCENE must be Aurora, Dawn or Sunset.$";
}

void TestWindowsInstaller::tablesNameWhatGoesWhere()
{
    QFETCH(QString, table);
    QFETCH(QString, row);
    // The fetched variable hides the function of the same name, hence the leading colons.
    const QString rows = ::table(programs::windowsInstaller(), table);
    QVERIFY2(QRegularExpression(row, QRegularExpression::MultilineOption).match(rows).hasMatch(), qPrintable(rows));
}

void TestWindowsInstaller::quietInstallServesEveryUser()
{
    const auto user = freshWindows();
    QVERIFY(user);
    QCOMPARE(install(*user, programs::windowsInstaller()), 0);
    QCOMPARE(readFile(systemFolder(*user) + QStringLiteral("/Velmora7.scr")), readFile(programs::windowsProgram()));
    // Without SCENE no settings file may appear beside the program.
    QVERIFY(!QFile::exists(settingsFile(systemFolder(*user))));
    for (const QString &document : {QStringLiteral("README.md"), QStringLiteral("scenes.md"), QStringLiteral("sunset.png")})
        QVERIFY2(QFile::exists(documentsFolder(*user) + QLatin1Char('/') + document), qPrintable(document));

    // Its one entry in Apps & features.
    const QString productCode = packageProperty(programs::windowsInstaller(), QStringLiteral("ProductCode"));
    // The product code names two keys in two spellings: with braces and hyphens under Uninstall,
    // packed under Installer\Products.
    const QString entry = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + productCode;
    QCOMPARE(registryValue(*user, entry, QStringLiteral("DisplayName")), QStringLiteral("Velmora7"));
    QCOMPARE(registryValue(*user, entry, QStringLiteral("DisplayVersion")), programs::version());
    const QString icon = registryValue(*user, QStringLiteral("HKLM\\Software\\Classes\\Installer\\Products\\") + packed(productCode),
                                       QStringLiteral("ProductIcon"));
    qInfo("The product's icon: %s", qPrintable(icon));
    QVERIFY(icon.startsWith(QStringLiteral("C:\\"), Qt::CaseInsensitive));
    // Turns the Windows path into one inside the prefix: mid(3) cuts off "C:\", which the line
    // above has made sure of, and the backslashes become slashes. The icon is compared byte for
    // byte with the source's.
    QCOMPARE(readFile(user->path(QStringLiteral("prefix/drive_c/") + icon.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/')))),
             readFile(sourcePath(QStringLiteral("resources/velmora.ico"))));

    // The same version again, even with a scene, changes no file. (Wine's
    // msiexec notes the package's folder among its sources once more, in
    // its own books.)
    const PrefixSnapshot installed(*user);
    QCOMPARE(install(*user, programs::windowsInstaller(), {QStringLiteral("SCENE=Dawn")}), 0);
    const PrefixSnapshot again(*user);
    // addedSince looks one way only, so it is asked twice: once for files that appeared and once
    // for files that disappeared.
    const QStringList changed = files(again.addedSince(installed)) + files(installed.addedSince(again));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    // SCENE=Dawn was given this time, yet the component's condition asks for NOT Installed, so
    // there is still no settings file.
    QVERIFY(!QFile::exists(settingsFile(systemFolder(*user))));

    const QString problem = fullScreenProblem(*user, DefaultMode);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    {
        WineProcess settings(*user, installedProgram, {QStringLiteral("/c")});
        const WineWindow dialog = WineWindow::titled(*user, QStringLiteral("Settings"));
        // The handle is checked before the dialog's frame is used to place the pointer.
        QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
        display->xdotool({QStringLiteral("mousemove"), QString::number(dialog.frame.center().x()),
                          QString::number(dialog.frame.center().y())});
        display->xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
    }
}

void TestWindowsInstaller::sceneIsEveryonesWhenGiven_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("mode");
    // The numbers are the modes storedMode must read back. The three spellings differ in case on
    // purpose, as the package's comparisons ignore it.
    QTest::newRow("Dawn") << QStringLiteral("Dawn") << 1;
    QTest::newRow("aurora") << QStringLiteral("aurora") << 0;
    QTest::newRow("SUNSET") << QStringLiteral("SUNSET") << 2;
}

void TestWindowsInstaller::sceneIsEveryonesWhenGiven()
{
    QFETCH(QString, scene);
    QFETCH(int, mode);
    const auto user = freshWindows();
    QVERIFY(user);
    QCOMPARE(install(*user, programs::windowsInstaller(), {QStringLiteral("SCENE=") + scene}), 0);
    // Tests the stored setting first and the picture second, so a failure shows whether the
    // package or the program's reading of it is at fault.
    QCOMPARE(storedMode(systemFolder(*user)), mode);
    const QString problem = fullScreenProblem(*user, mode);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestWindowsInstaller::anotherSceneStopsTheInstall_data()
{
    QTest::addColumn<QString>("scene");
    QTest::newRow("no such scene") << QStringLiteral("Noon");
    // 1 is the mode stored for Dawn, but the property takes names only. Dawns makes sure that the
    // whole word is compared and not just its beginning.
    QTest::newRow("a mode's number") << QStringLiteral("1");
    QTest::newRow("a scene and more") << QStringLiteral("Dawns");
}

void TestWindowsInstaller::anotherSceneStopsTheInstall()
{
    QFETCH(QString, scene);
    const auto user = freshWindows();
    QVERIFY(user);
    const PrefixSnapshot before(*user);
    // The exit code alone would not show a half-done install, so the snapshots around it must also
    // agree, apart from the installer's own containers.
    QCOMPARE(install(*user, programs::windowsInstaller(), {QStringLiteral("SCENE=") + scene}), installationFailed);
    const PrefixSnapshot after(*user);
    const QStringList left = leftBehind(after, before);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

void TestWindowsInstaller::uninstallRemovesWhatTheInstallAdded()
{
    const auto user = freshWindows();
    QVERIFY(user);
    // A user's own choice, which no package may take away.
    const QString usersOwn = user->knownFolder(QStringLiteral("LOCALAPPDATA")) + QStringLiteral("/Velmora7");
    QVERIFY(QDir().mkpath(usersOwn));
    // Mode 0 differs from the 1 that SCENE=Dawn stores, so the two settings cannot be mistaken for
    // each other. It is written before the snapshot and therefore does not count as left behind.
    storeMode(usersOwn, 0);
    const PrefixSnapshot before(*user);

    QCOMPARE(install(*user, programs::windowsInstaller(), {QStringLiteral("SCENE=Dawn")}), 0);
    // Proves that the scene's file was there to be removed; otherwise its absence afterwards would
    // say nothing.
    QCOMPARE(storedMode(systemFolder(*user)), 1);
    QCOMPARE(msiexec(*user, QStringLiteral("/x"), programs::windowsInstaller()), 0);

    const PrefixSnapshot after(*user);
    const QStringList left = leftBehind(after, before);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // Needs its own check, because leftBehind reports additions only and would not notice that the
    // user's file was gone.
    QCOMPARE(storedMode(usersOwn), 0);
}

// The newer package is this one at a higher version, built and signed by
// the build's own step with a certificate of the test's making, around a
// program a byte longer to tell it by.
void TestWindowsInstaller::newerVersionReplacesTheOlder()
{
    const auto user = freshWindows();
    QVERIFY(user);
    const QString newerProgram = user->path(QStringLiteral("newer/Velmora7.scr"));
    // Writing a file does not create its folder, so this has to come first.
    QVERIFY(QDir().mkpath(QFileInfo(newerProgram).absolutePath()));
    QVERIFY(writeFile(newerProgram, readFile(programs::windowsProgram()) + QByteArray(1, '\0')));
    const TestCertificate certificate(user->path(QString()));
    QVERIFY(certificate.isReady());
    // 99 is high, yet still within the 255 that Windows Installer allows for a major version.
    const QString newer = user->path(QStringLiteral("Velmora7-99.0.0-win64.msi"));
    int built = -1;
    // cmake sees the -D values in a script only if they come before -P.
    const QByteArray building = user->runUnix(
        QStringLiteral("cmake"),
        {QStringLiteral("-DSOURCE=") + sourcePath(QString()), QStringLiteral("-DVERSION=99.0.0"),
         QStringLiteral("-DPROGRAM=") + newerProgram, QStringLiteral("-DDOCS=") + sourcePath(QStringLiteral("docs")),
         QStringLiteral("-DOUTPUT=") + newer, QStringLiteral("-DCERTIFICATE=") + certificate.certificate(), QStringLiteral("-DKEY=") + certificate.key(),
         QStringLiteral("-P"), sourcePath(QStringLiteral("cmake/windowsinstaller.cmake"))},
        &built, 300000);
    QVERIFY2(built == 0, building.constData());
    QByteArray verifying;
    QVERIFY2(certificate.verifies(newer, &verifying), verifying.constData());

    QCOMPARE(install(*user, programs::windowsInstaller()), 0);
    // The older package has to be in place already, so that this install finds it through the
    // shared upgrade code.
    QCOMPARE(install(*user, newer), 0);
    QCOMPARE(readFile(systemFolder(*user) + QStringLiteral("/Velmora7.scr")), readFile(newerProgram));
    // Windows Installer's list of the products of this upgrade code.
    const QString products = QString::fromLocal8Bit(user->run(
        QStringLiteral("reg"), {QStringLiteral("query"),
                                QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UpgradeCodes\\")
                                    + packed(upgradeCode)}));
    // Each product is a value named by its packed code, 32 hexadecimal digits. The filter drops
    // the key's own line and blank ones.
    const QStringList registered = products.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^\\s+[0-9A-F]{32}\\s")));
    // Two entries would mean that both versions are installed side by side. The count also has to
    // be checked before first(), which needs a list that is not empty.
    QCOMPARE(registered.size(), 1);
    QVERIFY2(registered.first().contains(packed(packageProperty(newer, QStringLiteral("ProductCode")))), qPrintable(products));
    const QString older = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
                          + packageProperty(programs::windowsInstaller(), QStringLiteral("ProductCode"));
    // An empty name means that the older version's entry in Apps & features is gone.
    QVERIFY(registryValue(*user, older, QStringLiteral("DisplayName")).isEmpty());
}

// The class is passed as a template argument, and its moc output is included below because a
// Q_OBJECT class defined in a .cpp file needs it there.
int main(int argc, char **argv)
{
    return wineTestMain<TestWindowsInstaller>(argc, argv, screenSize, display);
}

#include "tst_windowsinstaller_e2e.moc"
