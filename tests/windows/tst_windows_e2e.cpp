#include "render/qvoffscreenscene.h"
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/files/installation.h"
#include "support/frames/landmarks.h"
#include "support/frames/oldopengl.h"
#include "support/x/polling.h"
#include "support/wine/portableexecutable.h"
#include "support/files/programs.h"
#include "support/files/testcertificate.h"
#include "support/frames/testscenes.h"
#include "support/x/virtualdisplay.h"
#include "support/wine/winehost.h"
#include "support/wine/wineprocess.h"
#include "support/wine/wineuser.h"
#include "support/wine/winetestmain.h"
#include "support/wine/winewindow.h"

#include <QtTest>

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>

#include <unistd.h>

// The Windows program, Velmora7.scr, as a Windows user meets it: the file
// itself, then the program run under Wine with Mesa's OpenGL on a private X
// server, driven with xdotool. The screen is read from the X side and held
// against what the Linux build renders of the same scene; what a Windows
// program alone can see (the clipboard, a window's owner and style) comes
// from velmora-wintool, a small Win32 program of the tests' own.
namespace {

// Large enough for the settings dialog at twice its size, whatever fonts
// the machine has: Qt gives a new window at most two thirds of the screen's
// height, and a dialog held to that would squeeze its scene.
const QSize screenSize(1280, 1440);
const QSize paneSize(320, 200);
constexpr unsigned long long childStyle = 0x40000000;  // WS_CHILD
constexpr unsigned long long popupStyle = 0x80000000;  // WS_POPUP

VirtualDisplay *display = nullptr;

void xdotool(const QStringList &arguments)
{
    display->xdotool(arguments);
}

void moveTo(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

// Windows keeps only the latest of the mouse moves that wait in a queue, so
// moves that come while the program draws a slow frame count as one, as a
// hand's quick moves do. Each move here waits until the screen has changed
// twice: the program has been back in its event loop since, and has taken
// the move on its own.
void moveAndWaitForItToBeTaken(int x, int y)
{
    moveTo(x, y);
    display->waitForChanges(2, 30000);
}

// The settings dialog once its preview draws, or its plain white stand-in.
WineWindow waitForSettings(const WineUser &user)
{
    const WineWindow dialog = WineWindow::titled(user, QStringLiteral("Settings"));
    if (!dialog.handle.isEmpty())
        display->grabUntil([&dialog](const QImage &screen) { return distinctColours(screen.copy(dialog.frame)) > 200; });
    return dialog;
}

// The scene list has the focus: Up goes from Sunset to Dawn.
void chooseTheSceneBefore(const WineWindow &dialog)
{
    moveTo(dialog.frame.center().x(), dialog.frame.center().y());
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
}

void chooseTheSceneBeforeAndLeave(const WineWindow &dialog)
{
    chooseTheSceneBefore(dialog);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hostWindowFunctionsWorkOnRealWindows();

    void resourcesReadBackFromTheProgram();
    void importsOnlyLibrariesEveryWindowsHas();
    void isOneSmallGuiProgram();

    void fullScreenShowsTheStoredScene_data();
    void fullScreenShowsTheStoredScene();
    void mouseEndsTheFullScreen_data();
    void mouseEndsTheFullScreen();

    void previewIsAChildFillingTheHostPaneUntilTheHostGoes();
    void previewWithoutAHostEnds_data();
    void previewWithoutAHostEnds();

    void settingsStoreTheChosenSceneBesideTheProgram_data();
    void settingsStoreTheChosenSceneBesideTheProgram();
    void settingsGoToTheUserFolderWhenTheProgramFolderIsReadOnly();
    void settingsSurviveTheSessionsEnd();
    void settingsAreOwnedByTheWindowAfterC_data();
    void settingsAreOwnedByTheWindowAfterC();

    void followsTheScreensScaling_data();
    void followsTheScreensScaling();

    void withoutAUsableOpenGLEveryModeStillServes();
    void drawsNothingWhileTheDisplayIsOff();

    void signedProgramVerifiesAndRuns();
    void zipHoldsTheProgramAndItsDocs();

private:
    QImage clipboardAfterS();

    WineUser user;
    WineUser nobody{QStringLiteral("nobody")};
    bool nobodyReady = false;
    QSize settingsAt96;
    int sceneHeightAt96 = 0;
};

void TestWindows::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->size(), screenSize);
    QVERIFY2(QFileInfo(programs::winTool()).isFile(), "velmora-wintool.exe was not built (MinGW-w64 missing?)");
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(user.createPrefix(), "Wine could not set up its prefix");
    qInfo("The Wine prefix took %lld s", clock.elapsed() / 1000);
    // The same prefix for another user, for the folder the user cannot
    // write to.
    nobodyReady = geteuid() == 0 && nobody.copyPrefix(user);
}

// Everything but the host window functions needs the program itself.
void TestWindows::init()
{
    if (QByteArray(QTest::currentTestFunction()) != "hostWindowFunctionsWorkOnRealWindows"
        && !QFileInfo(programs::windowsProgram()).isFile())
        QSKIP("Velmora7.scr was not built (./build-windows.sh builds it)");
}

void TestWindows::cleanup()
{
    WineProcess::noteCaseEnd();
}

void TestWindows::cleanupTestCase()
{
    user.stopServer();
    if (nobodyReady)
        nobody.stopServer();
}

void TestWindows::hostWindowFunctionsWorkOnRealWindows()
{
    int exitCode = -1;
    const QByteArray report = user.run(programs::hostWindowCheck(), {}, &exitCode);
    qInfo().noquote() << report.trimmed();
    QVERIFY2(exitCode == 0, report.constData());
}

void TestWindows::resourcesReadBackFromTheProgram()
{
    bool passed = false;
    const QByteArray report = PortableExecutable(programs::windowsProgram()).resourceReport(programs::version(), &passed);
    qInfo().noquote() << report.trimmed();
    QVERIFY2(passed, report.constData());
    QVERIFY(report.contains("IDI_ICON1: type 1, images [256, 128, 64, 48, 32, 16]"));
    QVERIFY(report.contains("String 1: \"Velmora7\""));
}

void TestWindows::importsOnlyLibrariesEveryWindowsHas()
{
    const QSet<QString> everyWindows{
        QStringLiteral("KERNEL32.DLL"), QStringLiteral("USER32.DLL"),   QStringLiteral("GDI32.DLL"),
        QStringLiteral("OPENGL32.DLL"), QStringLiteral("ADVAPI32.DLL"), QStringLiteral("SHELL32.DLL"),
        QStringLiteral("OLE32.DLL"),    QStringLiteral("OLEAUT32.DLL"), QStringLiteral("COMDLG32.DLL"),
        QStringLiteral("WINMM.DLL"),    QStringLiteral("WS2_32.DLL"),   QStringLiteral("IMM32.DLL"),
        QStringLiteral("UXTHEME.DLL"),  QStringLiteral("DWMAPI.DLL"),   QStringLiteral("VERSION.DLL"),
        QStringLiteral("SHLWAPI.DLL"),  QStringLiteral("USERENV.DLL"),  QStringLiteral("NETAPI32.DLL"),
        QStringLiteral("WTSAPI32.DLL"), QStringLiteral("MPR.DLL"),      QStringLiteral("MSVCRT.DLL"),
        QStringLiteral("SETUPAPI.DLL"), QStringLiteral("CRYPT32.DLL"),  QStringLiteral("SECUR32.DLL")};
    const QStringList imported = PortableExecutable(programs::windowsProgram()).imports();
    QStringList foreign;
    for (const QString &name : imported)
        if (!everyWindows.contains(name.toUpper()))
            foreign << name;
    qInfo().noquote() << "Imports:" << imported.join(QStringLiteral(", "));
    QVERIFY(imported.contains(QStringLiteral("KERNEL32.dll"), Qt::CaseInsensitive));
    QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("not on every Windows: ") + foreign.join(QStringLiteral(", "))));
}

void TestWindows::isOneSmallGuiProgram()
{
    QCOMPARE(PortableExecutable(programs::windowsProgram()).subsystem(), QStringLiteral("IMAGE_SUBSYSTEM_WINDOWS_GUI"));
    const qint64 size = QFileInfo(programs::windowsProgram()).size();
    qInfo("Velmora7.scr: %lld bytes", size);
    QVERIFY2(size <= 15 * 1000 * 1000, qPrintable(QString::number(size)));
}

void TestWindows::fullScreenShowsTheStoredScene_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::newRow("Aurora") << 0 << QStringLiteral("Escape");
    QTest::newRow("Dawn") << 1 << QStringLiteral("a");
    QTest::newRow("Sunset") << DefaultMode << QStringLiteral("space");
    QTest::newRow("a scene that fails to build") << missingSceneMode << QStringLiteral("Return");
}

void TestWindows::fullScreenShowsTheStoredScene()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    const Installation installed(programs::windowsProgram(), mode);
    QVERIFY(installed.isReady());
    WineProcess saver(user, installed.program(), {QStringLiteral("/s")});

    QImage screen = display->grabUntil(showsAPicture);
    QTest::qWait(1000); // a few frames on
    screen = display->grab();
    // Kept beside the test for a look when it fails.
    screen.save(QStringLiteral("fullscreen-%1.png").arg(mode));
    QVERIFY2(showsAPicture(screen), qPrintable(saver.status()));
    const QString problem = sceneProblem(mode, screen);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QImage copied = clipboardAfterS();
    QCOMPARE(copied.size(), screenSize);
    const QString copyProblem = sceneProblem(mode, copied);
    QVERIFY2(copyProblem.isEmpty(), qPrintable(QStringLiteral("the copied frame: ") + copyProblem));
    QVERIFY2(saver.isRunning(), qPrintable(saver.status()));

    if (mode == missingSceneMode) {
        QVERIFY2(QFile::exists(logFile(installed.folder())), "no Velmora.log beside the program");
        QvOffscreenScene failing(mode);
        QCOMPARE(QString::fromUtf8(readFile(logFile(installed.folder()))), failing.log());
    } else {
        QVERIFY(!QFile::exists(logFile(installed.folder())));
    }

    xdotool({QStringLiteral("key"), key});
    QVERIFY2(saver.endsCleanly(20000), qPrintable(saver.status()));
}

// S copies the frame on screen; velmora-wintool reads it back.
QImage TestWindows::clipboardAfterS()
{
    const QString file = user.path(QStringLiteral("copied.ppm"));
    QFile::remove(file);
    WineProcess reader(user, programs::winTool(), {QStringLiteral("clipboard"), WineUser::windowsPath(file)});
    if (reader.readLine() != QStringLiteral("ready"))
        return QImage();
    xdotool({QStringLiteral("key"), QStringLiteral("s")});
    if (!reader.endsCleanly(60000))
        return QImage();
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

void TestWindows::mouseEndsTheFullScreen_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("a click") << true;
    QTest::newRow("the twelfth move") << false;
}

void TestWindows::mouseEndsTheFullScreen()
{
    QFETCH(bool, click);
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    WineProcess saver(user, installed.program(), {QStringLiteral("/S")});
    QVERIFY2(showsAPicture(display->grabUntil(showsAPicture)), qPrintable(saver.status()));
    QTest::qWait(1000); // a few frames on

    if (click) {
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    } else {
        for (int i = 0; i < 11; ++i)
            moveAndWaitForItToBeTaken(100 + 20 * i, 100 + 10 * i);
        QVERIFY2(saver.isRunning(), "eleven moves ended it");
        moveTo(500, 500);
        if (!saver.endsCleanly(20000)) {
            // Tells a move lost on the way from one that never counts.
            moveAndWaitForItToBeTaken(520, 520);
            QFAIL(saver.endsCleanly(20000) ? "the twelfth move did not end it; the thirteenth did"
                                           : "neither the twelfth nor the thirteenth move ended it");
        }
        return;
    }
    QVERIFY2(saver.endsCleanly(20000), qPrintable(saver.status()));
}

// Wine draws OpenGL in a child window of another process's window off the
// screen, so the preview is judged by its window as the host itself sees
// it: the pane's child in style and place, leaving the host in front.
void TestWindows::previewIsAChildFillingTheHostPaneUntilTheHostGoes()
{
    WineHost host(user, paneSize);
    QVERIFY2(!host.pane().isEmpty(), qPrintable(host.status()));
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    WineProcess saver(user, installed.program(), {QStringLiteral("/p"), host.pane()});

    const QString filling = QStringLiteral("0 0 %1 %2 1 ").arg(paneSize.width()).arg(paneSize.height());
    QString child;
    pollUntil(
        [&] {
            child = host.child();
            return child.startsWith(filling);
        },
        60000, 250);
    QVERIFY2(child.startsWith(filling), qPrintable(child));
    const unsigned long long style = child.section(QLatin1Char(' '), 5).toULongLong(nullptr, 16);
    qInfo("The preview's window style: %#llx", style);
    QVERIFY((style & childStyle) && !(style & popupStyle));
    QVERIFY(host.isForeground());

    // Keys go to the preview (the pointer is over it) and are left alone.
    moveTo(host.paneOnScreen().center().x(), host.paneOnScreen().center().y());
    for (const QString &key : {QStringLiteral("a"), QStringLiteral("Escape"), QStringLiteral("space")})
        xdotool({QStringLiteral("key"), key});
    QTest::qWait(1500);
    QVERIFY2(saver.isRunning(), qPrintable(saver.status()));
    QVERIFY(host.child().startsWith(filling));

    QVERIFY(host.destroyWindow());
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(saver.endsCleanly(1500), qPrintable(saver.status()));
    qInfo("The preview ended %lld ms after its host", clock.elapsed());
}

void TestWindows::previewWithoutAHostEnds_data()
{
    QTest::addColumn<bool>("goneHost");
    QTest::addColumn<QString>("handle");
    QTest::newRow("a host that has gone") << true << QString();
    QTest::newRow("handle 0") << false << QStringLiteral("0");
    QTest::newRow("not a number") << false << QStringLiteral("pane");
}

void TestWindows::previewWithoutAHostEnds()
{
    QFETCH(bool, goneHost);
    QFETCH(QString, handle);
    if (goneHost) {
        WineHost host(user, paneSize);
        QVERIFY(host.destroyWindow());
        handle = host.pane();
    }
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    WineProcess saver(user, installed.program(), {QStringLiteral("/p"), handle});
    QVERIFY2(saver.endsCleanly(30000), qPrintable(saver.status()));
}

void TestWindows::settingsStoreTheChosenSceneBesideTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("/c") << QStringList{QStringLiteral("/c")};
    QTest::newRow("/c:1234") << QStringList{QStringLiteral("/c:1234")};
}

void TestWindows::settingsStoreTheChosenSceneBesideTheProgram()
{
    QFETCH(QStringList, arguments);
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    WineProcess settings(user, installed.program(), arguments);

    const WineWindow dialog = waitForSettings(user);
    QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
    if (arguments.isEmpty())
        display->grab().copy(dialog.frame).save(QStringLiteral("settings-windows.png"));
    chooseTheSceneBeforeAndLeave(dialog);
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
    QCOMPARE(storedMode(installed.folder()), DefaultMode - 1);
}

// Log-off asks every window whether the session may end, then tells it
// that it does; the process may be gone as soon as the second message has
// been answered.
void TestWindows::settingsSurviveTheSessionsEnd()
{
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    WineProcess settings(user, installed.program(), {QStringLiteral("/c")});
    const WineWindow dialog = waitForSettings(user);
    QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
    chooseTheSceneBefore(dialog);
    display->waitForChanges(2, 30000); // the dialog's preview shows the choice

    const QByteArray told = user.run(programs::winTool(), {QStringLiteral("endsession"), QStringLiteral("Settings")});
    QCOMPARE(QByteArray(told).replace('\r', ""), QByteArray("query 1\nended\n"));
    QCOMPARE(storedMode(installed.folder()), DefaultMode - 1);
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
}

void TestWindows::settingsGoToTheUserFolderWhenTheProgramFolderIsReadOnly()
{
    if (geteuid() != 0)
        QSKIP("switching to another user takes root");
    QVERIFY2(nobodyReady, "no Wine prefix for the user nobody");
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    int touched = -1;
    nobody.runUnix(QStringLiteral("touch"), {installed.folder() + QStringLiteral("/probe")}, &touched);
    QVERIFY2(touched != 0, "the user can write to the program's folder");

    WineProcess settings(nobody, installed.program(), {QStringLiteral("/c")});
    const WineWindow dialog = waitForSettings(nobody);
    QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
    chooseTheSceneBeforeAndLeave(dialog);
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));

    QVERIFY(!QFile::exists(settingsFile(installed.folder())));
    const QString localAppData = nobody.knownFolder(QStringLiteral("LOCALAPPDATA"));
    qInfo("%%LOCALAPPDATA%% is %s", qPrintable(localAppData));
    QVERIFY(!localAppData.isEmpty());
    QCOMPARE(storedMode(localAppData + QStringLiteral("/Velmora7")), DefaultMode - 1);
}

// Screen Saver Settings starts the program with /c:<its own window>.
void TestWindows::settingsAreOwnedByTheWindowAfterC_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("owned");
    QTest::newRow("a live window") << QStringLiteral("/c:HOST") << true;
    QTest::newRow("a window that has gone") << QStringLiteral("/c:GONE") << false;
    QTest::newRow("/c") << QStringLiteral("/c") << false;
    QTest::newRow("no argument") << QString() << false;
    QTest::newRow("/c:0") << QStringLiteral("/c:0") << false;
    QTest::newRow("/c:garbage") << QStringLiteral("/c:garbage") << false;
}

void TestWindows::settingsAreOwnedByTheWindowAfterC()
{
    QFETCH(QString, argument);
    QFETCH(bool, owned);
    WineHost host(user, paneSize);
    QString gone;
    {
        WineHost goneHost(user, paneSize);
        gone = goneHost.dialog();
        QVERIFY(goneHost.destroyWindow());
    }
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    const QStringList arguments = argument.isEmpty() ? QStringList()
                                                     : QStringList{QString(argument)
                                                                       .replace(QStringLiteral("HOST"), host.dialog())
                                                                       .replace(QStringLiteral("GONE"), gone)};
    WineProcess settings(user, installed.program(), arguments);
    const WineWindow dialog = waitForSettings(user);
    QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
    const WineWindow hostWindow = WineWindow::titled(user, QStringLiteral("Preview host"));
    qInfo("Owner %s; the dialog's centre (%d, %d), the host's (%d, %d)", qPrintable(dialog.owner),
          dialog.frame.center().x(), dialog.frame.center().y(), hostWindow.frame.center().x(),
          hostWindow.frame.center().y());
    if (owned) {
        QCOMPARE(dialog.owner, host.dialog());
        QVERIFY((dialog.frame.center() - hostWindow.frame.center()).manhattanLength() <= 2);
    } else {
        QCOMPARE(dialog.owner, QStringLiteral("0"));
    }
    // Without a window manager Wine gives an owned window the keyboard once
    // the pointer has moved over it.
    moveTo(dialog.frame.center().x(), dialog.frame.center().y());
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
}

// Windows' display scaling, as the prefix's dots per inch: the dialogs keep
// their proportions and the scene stays computed at device pixels.
void TestWindows::followsTheScreensScaling_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("100 %") << 96;
    QTest::newRow("150 %") << 144;
    QTest::newRow("200 %") << 192;
}

void TestWindows::followsTheScreensScaling()
{
    QFETCH(int, dotsPerInch);
    QVERIFY(user.setDotsPerInch(dotsPerInch));
    const auto backTo96 = qScopeGuard([this] { user.setDotsPerInch(96); });
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    QProcessEnvironment errorsToStandardError;
    errorsToStandardError.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));

    WineProcess settings(user, installed.program(), {}, errorsToStandardError);
    const WineWindow dialog = waitForSettings(user);
    QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
    QTest::qWait(1000);
    display->grab().copy(dialog.frame).save(QStringLiteral("settings-%1dpi.png").arg(dotsPerInch));
    const int sceneHeight = pictureHeight(display->grab().copy(dialog.frame));
    qInfo("At %d dots per inch the dialog is %dx%d, its client area %dx%d, its scene %d high", dotsPerInch,
          dialog.frame.width(), dialog.frame.height(), dialog.client.width(), dialog.client.height(), sceneHeight);
    if (dotsPerInch == 96) {
        settingsAt96 = dialog.client;
        sceneHeightAt96 = sceneHeight;
    }
    QVERIFY2(settingsAt96.isValid() && sceneHeightAt96 > 0, "the 96 dots per inch row runs first");
    // The scene's height is set in inches, so it scales exactly, unless
    // the dialog has met Qt's bound for a new window. Text does not: hinted
    // glyphs, and the fonts a machine has, widen or narrow it by a fifth or
    // so; a dialog that did not scale would not grow at all.
    QVERIFY2(dialog.client.height() < screenSize.height() * 2 / 3,
             "the dialog fills two thirds of the screen: the test's screen is too small for it");
    const double scale = dotsPerInch / 96.0;
    QVERIFY2(qAbs(sceneHeight - sceneHeightAt96 * scale) <= 2, qPrintable(QString::number(sceneHeight)));
    const auto grewLikeTheScreen = [scale](int size, int sizeAt96) {
        const double growth = double(size) / sizeAt96;
        return growth >= 1 + (scale - 1) / 2 && growth <= scale * 1.25;
    };
    QVERIFY(grewLikeTheScreen(dialog.client.width(), settingsAt96.width()));
    QVERIFY(grewLikeTheScreen(dialog.client.height(), settingsAt96.height()));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
    QVERIFY2(!settings.errors().contains("DPI") && !settings.errors().contains("Dpi"), settings.errors().constData());

    WineProcess saver(user, installed.program(), {QStringLiteral("/s")});
    QImage screen = display->grabUntil(showsAPicture);
    QTest::qWait(1000);
    screen = display->grab();
    const QString problem = sceneProblem(DefaultMode, screen);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(saver.endsCleanly(20000), qPrintable(saver.status()));
}

// Windows' own OpenGL 1.1 in virtual machines and remote sessions: white,
// a reason in Velmora.log, and every mode ends as always.
void TestWindows::withoutAUsableOpenGLEveryModeStillServes()
{
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    // Wine builds Direct3D on the same OpenGL, and Qt's start-up look at
    // Direct3D would crash it on Mesa's made-up OpenGL 1.1; Windows' own
    // Direct3D has nothing to do with its OpenGL.
    QProcessEnvironment oldOpenGLOnly = oldOpenGL();
    oldOpenGLOnly.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml,d3d9="));
    {
        WineProcess saver(user, installed.program(), {QStringLiteral("/s")}, oldOpenGLOnly);
        const QImage screen = display->grabUntil([](const QImage &screen) { return isPlain(screen, qRgb(255, 255, 255)); });
        QVERIFY2(isPlain(screen, qRgb(255, 255, 255)), qPrintable(saver.status()));
        QTest::qWait(1000);
        QVERIFY2(saver.isRunning(), qPrintable(saver.status()));
        // Without a window manager Wine gives the white window the keyboard
        // once the pointer has moved over it.
        moveTo(screenSize.width() / 2, screenSize.height() / 2);
        xdotool({QStringLiteral("key"), QStringLiteral("a")});
        QVERIFY2(saver.endsCleanly(20000), qPrintable(saver.status()));
    }
    const QString log = QString::fromUtf8(readFile(logFile(installed.folder())));
    qInfo().noquote() << "Velmora.log:" << log;
    QVERIFY2(log.contains(QStringLiteral("Found: OpenGL 1.1")), qPrintable(log));
    {
        WineProcess settings(user, installed.program(), {QStringLiteral("/c")}, oldOpenGLOnly);
        const WineWindow dialog = WineWindow::titled(user, QStringLiteral("Settings"));
        QVERIFY2(!dialog.handle.isEmpty(), qPrintable(settings.status()));
        QTest::qWait(1000);
        display->grab().copy(dialog.frame).save(QStringLiteral("settings-without-opengl.png"));
        chooseTheSceneBeforeAndLeave(dialog);
        QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
        QCOMPARE(storedMode(installed.folder()), DefaultMode - 1);
    }
    WineHost host(user, paneSize);
    WineProcess preview(user, installed.program(), {QStringLiteral("/p"), host.pane()}, oldOpenGLOnly);
    QVERIFY(pollUntil([&] { return host.child().startsWith(QStringLiteral("0 0 ")); }, 60000, 250));
    QVERIFY(host.destroyWindow());
    QVERIFY2(preview.endsCleanly(5000), qPrintable(preview.status()));
}

// The build's own signing step with a certificate of the test's making.
// Windows tells a window that asked when the display goes off, dims and
// comes back; Wine never does, so velmora-displaypowercheck tells the
// saver's window in its own process.
void TestWindows::drawsNothingWhileTheDisplayIsOff()
{
    QVERIFY2(QFileInfo(programs::displayPowerCheck()).isFile(), "velmora-displaypowercheck.exe was not built");
    WineProcess check(user, programs::displayPowerCheck(), {});
    const QString drawing = check.readLine();
    QVERIFY2(drawing.startsWith(QLatin1String("drawing ")), qPrintable(check.status()));

    const QStringList off = check.readLine().split(QLatin1Char(' '));
    QVERIFY2(off.size() == 4 && off[0] == QLatin1String("off"), qPrintable(check.status()));
    const double coreShare = off[2].toDouble() / off[3].toDouble();
    qInfo("With the display off: %s frames, %s ms of processor time in %s ms (%.2f %% of a core)", qPrintable(off[1]),
          qPrintable(off[2]), qPrintable(off[3]), 100 * coreShare);
    QCOMPARE(off[1], QStringLiteral("0"));
    QVERIFY(coreShare < 0.01);

    // The next tick, 25 ms on, draws. A full-screen frame under Wine takes
    // a second or more on a busy machine; a timer left stopped never draws.
    for (const QString &state : {QStringLiteral("on"), QStringLiteral("dimmed")}) {
        const QStringList back = check.readLine().split(QLatin1Char(' '));
        QVERIFY2(back.size() == 2 && back[0] == state, qPrintable(check.status()));
        qInfo("Display %s: the next frame after %s ms", qPrintable(state), qPrintable(back[1]));
        QVERIFY(back[1].toInt() < 5000);
    }
    QVERIFY2(check.endsCleanly(20000), qPrintable(check.status()));
}

void TestWindows::signedProgramVerifiesAndRuns()
{
    const Installation installed(programs::windowsProgram());
    QVERIFY(installed.isReady());
    const TestCertificate certificate(user.path(QString()));
    QVERIFY(certificate.isReady());
    int signedCode = -1;
    const QByteArray signing = user.runUnix(QStringLiteral("cmake"),
                                            {QStringLiteral("-DPROGRAM=") + installed.program(),
                                             QStringLiteral("-DCERTIFICATE=") + certificate.certificate(),
                                             QStringLiteral("-DKEY=") + certificate.key(),
                                             QStringLiteral("-P"), sourcePath(QStringLiteral("cmake/signprogram.cmake"))},
                                            &signedCode);
    QVERIFY2(signedCode == 0, signing.constData());
    QByteArray verifying;
    const bool verified = certificate.verifies(installed.program(), &verifying);
    qInfo().noquote() << verifying.trimmed();
    QVERIFY2(verified, verifying.constData());

    WineProcess saver(user, installed.program(), {QStringLiteral("/s")});
    QVERIFY2(showsAPicture(display->grabUntil(showsAPicture)), qPrintable(saver.status()));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(saver.endsCleanly(20000), qPrintable(saver.status()));
}

void TestWindows::zipHoldsTheProgramAndItsDocs()
{
    QVERIFY2(QFileInfo::exists(programs::windowsPackage()), "./build-windows.sh makes the zip");
    int listed = -1;
    const QString names = QString::fromUtf8(user.runUnix(
        QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-l"), programs::windowsPackage()},
        &listed));
    QCOMPARE(listed, 0);
    for (const QString &name : {QStringLiteral("Velmora7.scr"), QStringLiteral("docs/README.md"), QStringLiteral("docs/scenes.md")})
        QVERIFY2(names.contains(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral(" "),
                                                   QRegularExpression::MultilineOption)),
                 qPrintable(name + QStringLiteral(" missing from:\n") + names));
}

int main(int argc, char **argv)
{
    return wineTestMain<TestWindows>(argc, argv, screenSize, display);
}

#include "tst_windows_e2e.moc"
