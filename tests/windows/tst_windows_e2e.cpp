#include "render/qvoffscreenscene.h"
#include "support/datafiles.h"
#include "support/landmarks.h"
#include "support/virtualdisplay.h"

#include <QtTest>

#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include <unistd.h>

// The Windows program, Velmora7.scr, as a Windows user meets it: the file
// itself, then the program run under Wine with Mesa's OpenGL on a private X
// server, driven with xdotool. The screen is read from the X side and held
// against what the Linux build renders of the same scene; what a Windows
// program alone can see (the clipboard, a host window's handle) comes from
// velmora-wintool, a small Win32 program of the tests' own.
namespace {

const QSize screenSize(800, 600);
const QSize paneSize(320, 200);
constexpr int sunsetMode = 2;
constexpr int failingMode = 5;
constexpr int noStoredMode = -1;

QString programFile()
{
    return QStringLiteral(VELMORA_WINDOWS_PROGRAM);
}

QString windowsPath(const QString &unixPath)
{
    // Wine's drive Z: is the Unix root.
    return QStringLiteral("Z:") + QString(unixPath).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString firstExecutable(const QStringList &names)
{
    for (const QString &name : names) {
        const QString found = name.startsWith(QLatin1Char('/')) ? name : QStandardPaths::findExecutable(name);
        if (!found.isEmpty() && QFileInfo(found).isExecutable())
            return found;
    }
    return QString();
}

// Debian's wine64 package alone puts its loader outside PATH.
QString wineLoader()
{
    return firstExecutable({QStringLiteral("wine64"), QStringLiteral("wine"), QStringLiteral("/usr/lib/wine/wine64")});
}

QString wineServer()
{
    return firstExecutable({QStringLiteral("wineserver"), QFileInfo(wineLoader()).absolutePath() + QStringLiteral("/wineserver")});
}

// Runs a Linux tool to its end; its standard output, or empty on failure.
QByteArray runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr, int timeoutMs = 60000)
{
    QProcess tool;
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(timeoutMs);
    if (!finished) {
        tool.kill();
        tool.waitForFinished(5000);
    }
    if (exitCode)
        *exitCode = finished && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return tool.readAllStandardOutput();
}

// A Windows user under Wine: a prefix, a home and a temporary folder of its
// own in one folder. Wine keeps its server's socket under TMPDIR, so other
// users' and other tests' Wine servers never meet this one.
class WineUser
{
public:
    // Another Unix user than the test's own needs root to switch to.
    explicit WineUser(const QString &unixUser = QString())
        : unixUser(unixUser)
    {
        // Other users must pass through the folder to reach theirs.
        QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QDir(base.path()).mkpath(QStringLiteral("home"));
        QDir(base.path()).mkpath(QStringLiteral("tmp"));
    }

    ~WineUser()
    {
        stopServer();
    }

    QString path(const QString &name) const
    {
        return base.path() + QLatin1Char('/') + name;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), path(QStringLiteral("prefix")));
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        // No prompts to install Mono or Gecko.
        environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        return environment;
    }

    // Starts a Unix program (Wine's loader or a tool) as this user.
    void startUnix(QProcess &process, const QString &program, const QStringList &arguments) const
    {
        process.setProcessEnvironment(environment());
        if (unixUser.isEmpty()) {
            process.start(program, arguments);
            return;
        }
        process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=") + unixUser,
                                                             QStringLiteral("--regid=nogroup"),
                                                             QStringLiteral("--clear-groups"), program}
                                                     + arguments);
    }

    // Starts a Windows program.
    void start(QProcess &process, const QString &program, const QStringList &arguments) const
    {
        startUnix(process, wineLoader(), QStringList{program} + arguments);
    }

    // Runs a program to its end and returns what it printed; the exit code
    // goes to `exitCode`, -1 when it did not end in time.
    QByteArray runUnix(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                       int timeoutMs = 120000) const
    {
        QProcess process;
        startUnix(process, program, arguments);
        const bool finished = process.waitForFinished(timeoutMs);
        if (!finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        if (exitCode)
            *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return process.readAllStandardOutput();
    }

    QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                   int timeoutMs = 120000) const
    {
        return runUnix(wineLoader(), QStringList{program} + arguments, exitCode, timeoutMs);
    }

    // A fresh prefix that reports Windows 10.
    bool createPrefix() const
    {
        int booted = -1;
        int set = -1;
        run(QStringLiteral("wineboot"), {QStringLiteral("-i")}, &booted, 480000);
        run(QStringLiteral("reg"),
            {QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine"), QStringLiteral("/v"), QStringLiteral("Version"),
             QStringLiteral("/d"), QStringLiteral("win10"), QStringLiteral("/f")},
            &set);
        // The registry reaches the prefix's files once the server has gone.
        waitForServer();
        return booted == 0 && set == 0;
    }

    // A copy of another user's prefix, made this user's own: Wine takes only
    // a prefix that its user owns.
    bool copyPrefix(const WineUser &from) const
    {
        int copied = -1;
        int owned = -1;
        runTool(QStringLiteral("cp"), {QStringLiteral("-a"), from.path(QStringLiteral("prefix")), path(QStringLiteral("prefix"))},
                &copied);
        runTool(QStringLiteral("chown"),
                {QStringLiteral("-R"), unixUser + QStringLiteral(":nogroup"), path(QStringLiteral("prefix")),
                 path(QStringLiteral("home")), path(QStringLiteral("tmp"))},
                &owned);
        return copied == 0 && owned == 0;
    }

    void waitForServer() const
    {
        runUnix(wineServer(), {QStringLiteral("-w")});
    }

    void stopServer() const
    {
        if (QFile::exists(path(QStringLiteral("prefix"))))
            runUnix(wineServer(), {QStringLiteral("-k")}, nullptr, 30000);
    }

    // A folder as Windows names it for this user, such as %LOCALAPPDATA%,
    // on the Unix side.
    QString knownFolder(const QString &variable) const
    {
        const QString windows = QString::fromLocal8Bit(
                                    run(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("echo %%1%").arg(variable)}))
                                    .trimmed();
        return QString::fromLocal8Bit(run(QStringLiteral("winepath"), {QStringLiteral("-u"), windows})).trimmed();
    }

private:
    QTemporaryDir base;
    QString unixUser;
};

// The program copied into a folder of its own, as a user installs it, with
// the scene stored beside it when one is given. Other users may read the
// folder but not write to it.
class Installation
{
public:
    explicit Installation(int storedMode = noStoredMode)
    {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        copied = QFile::copy(programFile(), program());
        if (storedMode != noStoredMode) {
            QFile ini(filePath(QStringLiteral("Velmora.ini")));
            copied = copied && ini.open(QIODevice::WriteOnly)
                && ini.write(QStringLiteral("[General]\r\nMode=%1\r\n").arg(storedMode).toLatin1()) > 0;
        }
    }

    bool isReady() const
    {
        return copied;
    }

    QString path() const
    {
        return folder.path();
    }

    QString filePath(const QString &name) const
    {
        return path() + QLatin1Char('/') + name;
    }

    QString program() const
    {
        return filePath(QStringLiteral("Velmora7.scr"));
    }

private:
    QTemporaryDir folder;
    bool copied = false;
};

// A Windows program under Wine, killed if it is still running at the end.
class Run
{
public:
    Run(const WineUser &user, const QString &program, const QStringList &arguments)
    {
        // What Wine says on standard error goes to the test's log.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        user.start(process, program, arguments);
        process.waitForStarted(30000);
    }

    ~Run()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    bool isRunning() const
    {
        return process.state() == QProcess::Running;
    }

    // True when the program ended by itself with status 0 within the time.
    bool endsCleanly(int timeoutMs)
    {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
            return false;
        return process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QString status()
    {
        return QStringLiteral("state %1, exit status %2, exit code %3, output: %4")
            .arg(process.state())
            .arg(process.exitStatus())
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(process.readAll()));
    }

    // The next line the program prints; empty when none comes in time.
    QString readLine(int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!process.canReadLine() && clock.elapsed() < timeoutMs && process.state() == QProcess::Running)
            process.waitForReadyRead(200);
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }

    void write(const QByteArray &text)
    {
        process.write(text);
        process.waitForBytesWritten(5000);
    }

private:
    QProcess process;
};

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Grabs the screen until it passes `shows`, for at most a minute: Wine
// starts slowly on a busy machine. Returns the last grab either way.
template <typename Shows>
QImage waitForScreen(Shows shows, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    QImage screen = grabScreen();
    while (!shows(screen) && clock.elapsed() < timeoutMs) {
        QTest::qWait(250);
        screen = grabScreen();
    }
    return screen;
}

void xdotool(const QStringList &arguments)
{
    runTool(QStringLiteral("xdotool"), arguments);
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
    QImage last = grabScreen();
    QElapsedTimer clock;
    clock.start();
    for (int changes = 0; changes < 2 && clock.elapsed() < 30000;) {
        QTest::qWait(50);
        const QImage now = grabScreen();
        if (now != last) {
            ++changes;
            last = now;
        }
    }
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y) & 0xffffff);
    return colours.size();
}

int pixelsOfColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

bool isPlainWhite(const QImage &image)
{
    return !image.isNull() && pixelsOfColour(image, qRgb(255, 255, 255)) == image.width() * image.height();
}

// A scene's picture, or the plain white of a scene that failed: anything but
// an empty screen.
bool showsAPicture(const QImage &image)
{
    return distinctColours(image) > 50 || isPlainWhite(image);
}

struct Shares
{
    double curtains = 0; // bright green well above red and blue
    double dark = 0;     // no channel above 48
    double blue = 0;     // any blue at all
};

Shares sharesOf(const QImage &image)
{
    Shares shares;
    const double pixels = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            shares.curtains += (qGreen(p) >= 96 && qGreen(p) > qRed(p) + 48 && qGreen(p) > qBlue(p) + 16) / pixels;
            shares.dark += (qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 48) / pixels;
            shares.blue += (qBlue(p) > 0) / pixels;
        }
    return shares;
}

// What of a scene must be the same in any frame, on Windows as on Linux:
// Aurora's green curtains over a dark sky, Dawn's lack of any blue, the
// place of Sunset's sun, the plain white of a scene that fails. `reference`
// is the Linux build's frame of the same scene and size. Returns what is
// wrong, or an empty string.
QString sceneProblem(int mode, const QImage &frame, const QImage &reference)
{
    if (frame.size() != reference.size())
        return QStringLiteral("the frame is %1x%2, not %3x%4")
            .arg(frame.width()).arg(frame.height()).arg(reference.width()).arg(reference.height());
    const Shares shares = sharesOf(frame);
    const Shares expected = sharesOf(reference);
    const QString sharesText = QStringLiteral("curtains %1 (Linux %2), dark %3 (Linux %4), blue %5 (Linux %6)")
                                   .arg(shares.curtains, 0, 'f', 3).arg(expected.curtains, 0, 'f', 3)
                                   .arg(shares.dark, 0, 'f', 3).arg(expected.dark, 0, 'f', 3)
                                   .arg(shares.blue, 0, 'f', 3).arg(expected.blue, 0, 'f', 3);
    switch (mode) {
    case 0:
        if (shares.curtains < expected.curtains / 2 || shares.curtains > expected.curtains * 2 || shares.dark < 0.4)
            return QStringLiteral("no green curtains over a dark sky: ") + sharesText;
        return QString();
    case 1:
        if (shares.blue > 0 || distinctColours(frame) < 50)
            return QStringLiteral("not Dawn's blueless picture: ") + sharesText;
        return QString();
    case sunsetMode: {
        const QPointF sun = sunsetSunCentre(frame);
        const QPointF expectedSun = sunsetSunCentre(reference);
        qInfo("Sun centre: (%.1f, %.1f), in the Linux render (%.1f, %.1f)", sun.x(), sun.y(), expectedSun.x(),
              expectedSun.y());
        if (expectedSun.x() < 0 || qAbs(sun.x() - expectedSun.x()) > 2 || qAbs(sun.y() - expectedSun.y()) > 2)
            return QStringLiteral("the sun is at (%1, %2), not at (%3, %4)")
                .arg(sun.x()).arg(sun.y()).arg(expectedSun.x()).arg(expectedSun.y());
        return QString();
    }
    default:
        return isPlainWhite(frame) ? QString() : QStringLiteral("not plain white");
    }
}

QImage linuxFrame(int mode, const QSize &size)
{
    QvOffscreenScene scene(mode);
    return scene.isBuilt() ? scene.render(size, 1.0f) : QImage(size, QImage::Format_RGB32);
}

// The X window of a top-level Windows window with this exact title, once it
// is mapped; 0 when none comes within a minute.
quint64 waitForWindowTitled(const QString &title)
{
    QElapsedTimer clock;
    clock.start();
    do {
        const QByteArray found = runTool(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                          QLatin1Char('^') + title + QLatin1Char('$')});
        const quint64 window = found.split('\n').first().trimmed().toULongLong();
        if (window)
            return window;
        QTest::qWait(250);
    } while (clock.elapsed() < 60000);
    return 0;
}

QRect windowGeometry(quint64 window)
{
    const QByteArray text = runTool(QStringLiteral("xdotool"),
                                    {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    QMap<QString, int> values;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> parts = line.split('=');
        if (parts.size() == 2)
            values.insert(QString::fromLatin1(parts[0]), parts[1].toInt());
    }
    return QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
                 values.value(QStringLiteral("HEIGHT")));
}

// A host window of velmora-wintool's, with a pane of the given client size.
struct Host
{
    explicit Host(const WineUser &user)
        : run(user, QStringLiteral(VELMORA_WINTOOL),
              {QStringLiteral("host"), QString::number(paneSize.width()), QString::number(paneSize.height())})
    {
        const QStringList fields = run.readLine().split(QLatin1Char(' '));
        if (fields.size() == 3) {
            window = fields[0];
            pane = QRect(QPoint(fields[1].toInt(), fields[2].toInt()), paneSize);
        }
    }

    // The pane's first child window as "X Y WIDTH HEIGHT VISIBLE" in the
    // pane's client area, or "none".
    QString child()
    {
        run.write("child\n");
        return run.readLine();
    }

    bool destroyWindow()
    {
        run.write("destroy\n");
        return run.readLine() == QStringLiteral("destroyed");
    }

    Run run;
    QString window;
    QRect pane;
};

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void resourcesReadBackFromTheProgram();
    void importsOnlyLibrariesEveryWindowsHas();
    void isOneSmallGuiProgram();

    void fullScreenShowsTheStoredScene_data();
    void fullScreenShowsTheStoredScene();
    void mouseEndsTheFullScreen_data();
    void mouseEndsTheFullScreen();

    void previewFillsTheHostPaneUntilTheHostGoes();
    void previewWithoutAHostEnds_data();
    void previewWithoutAHostEnds();

    void settingsStoreTheChosenSceneBesideTheProgram_data();
    void settingsStoreTheChosenSceneBesideTheProgram();
    void settingsGoToTheUserFolderWhenTheProgramFolderIsReadOnly();

private:
    QImage clipboardAfterS();

    WineUser user;
    WineUser nobody{QStringLiteral("nobody")};
    bool nobodyReady = false;
};

void TestWindows::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->size(), screenSize);
    QVERIFY2(!wineLoader().isEmpty(), "Wine is not installed (package wine64)");
    QVERIFY2(QFileInfo(QStringLiteral(VELMORA_WINTOOL)).isFile(), "velmora-wintool.exe was not built (MinGW-w64 missing?)");
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(user.createPrefix(), "Wine could not set up its prefix");
    qInfo("The Wine prefix took %lld s", clock.elapsed() / 1000);
    // The same prefix for another user, for the folder the user cannot
    // write to.
    nobodyReady = geteuid() == 0 && nobody.copyPrefix(user);
}

void TestWindows::cleanupTestCase()
{
    user.stopServer();
    if (nobodyReady)
        nobody.stopServer();
}

void TestWindows::resourcesReadBackFromTheProgram()
{
    int exitCode = -1;
    const QByteArray report = runTool(QStringLiteral("python3"), {QStringLiteral(VELMORA_RESCHECK), programFile()}, &exitCode);
    qInfo().noquote() << report.trimmed();
    QVERIFY2(exitCode == 0, report.constData());
    QVERIFY(report.contains("IDI_ICON1: type 1, images [256, 128, 64, 48, 32, 16]"));
}

void TestWindows::importsOnlyLibrariesEveryWindowsHas()
{
    const QString objdump = firstExecutable({QStringLiteral("x86_64-w64-mingw32-objdump")});
    QVERIFY2(!objdump.isEmpty(), "x86_64-w64-mingw32-objdump is not installed");
    const QSet<QString> everyWindows{
        QStringLiteral("KERNEL32.DLL"), QStringLiteral("USER32.DLL"),   QStringLiteral("GDI32.DLL"),
        QStringLiteral("OPENGL32.DLL"), QStringLiteral("ADVAPI32.DLL"), QStringLiteral("SHELL32.DLL"),
        QStringLiteral("OLE32.DLL"),    QStringLiteral("OLEAUT32.DLL"), QStringLiteral("COMDLG32.DLL"),
        QStringLiteral("WINMM.DLL"),    QStringLiteral("WS2_32.DLL"),   QStringLiteral("IMM32.DLL"),
        QStringLiteral("UXTHEME.DLL"),  QStringLiteral("DWMAPI.DLL"),   QStringLiteral("VERSION.DLL"),
        QStringLiteral("SHLWAPI.DLL"),  QStringLiteral("USERENV.DLL"),  QStringLiteral("NETAPI32.DLL"),
        QStringLiteral("WTSAPI32.DLL"), QStringLiteral("MPR.DLL"),      QStringLiteral("MSVCRT.DLL"),
        QStringLiteral("SETUPAPI.DLL"), QStringLiteral("CRYPT32.DLL"),  QStringLiteral("SECUR32.DLL")};
    const QByteArray headers = runTool(objdump, {QStringLiteral("-p"), programFile()});
    QStringList imported;
    QStringList foreign;
    for (const QByteArray &line : headers.split('\n')) {
        const int at = line.indexOf("DLL Name:");
        if (at < 0)
            continue;
        const QString name = QString::fromLatin1(line.mid(at + 9).trimmed());
        imported << name;
        if (!everyWindows.contains(name.toUpper()))
            foreign << name;
    }
    qInfo().noquote() << "Imports:" << imported.join(QStringLiteral(", "));
    QVERIFY2(imported.contains(QStringLiteral("KERNEL32.dll"), Qt::CaseInsensitive), headers.left(2000).constData());
    QVERIFY2(foreign.isEmpty(), qPrintable(QStringLiteral("not on every Windows: ") + foreign.join(QStringLiteral(", "))));
}

void TestWindows::isOneSmallGuiProgram()
{
    const QByteArray headers = runTool(firstExecutable({QStringLiteral("x86_64-w64-mingw32-objdump")}),
                                       {QStringLiteral("-p"), programFile()});
    QVERIFY2(headers.contains("(Windows GUI)"), "not a GUI-subsystem program");
    const qint64 size = QFileInfo(programFile()).size();
    qInfo("Velmora7.scr: %lld bytes", size);
    QVERIFY2(size <= 15 * 1000 * 1000, qPrintable(QString::number(size)));
}

void TestWindows::fullScreenShowsTheStoredScene_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::newRow("Aurora") << 0 << QStringLiteral("Escape");
    QTest::newRow("Dawn") << 1 << QStringLiteral("a");
    QTest::newRow("Sunset") << sunsetMode << QStringLiteral("space");
    QTest::newRow("a scene that fails to build") << failingMode << QStringLiteral("Return");
}

void TestWindows::fullScreenShowsTheStoredScene()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    const Installation installed(mode);
    QVERIFY(installed.isReady());
    Run saver(user, installed.program(), {QStringLiteral("/s")});

    QImage screen = waitForScreen(showsAPicture);
    QTest::qWait(1000); // a few frames on
    screen = grabScreen();
    // Kept beside the test for a look when it fails.
    screen.save(QStringLiteral("fullscreen-%1.png").arg(mode));
    QVERIFY2(showsAPicture(screen), qPrintable(saver.status()));
    const QImage reference = linuxFrame(mode, screenSize);
    const QString problem = sceneProblem(mode, screen, reference);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QImage copied = clipboardAfterS();
    QCOMPARE(copied.size(), screenSize);
    const QString copyProblem = sceneProblem(mode, copied, reference);
    QVERIFY2(copyProblem.isEmpty(), qPrintable(QStringLiteral("the copied frame: ") + copyProblem));
    QVERIFY2(saver.isRunning(), qPrintable(saver.status()));

    if (mode == failingMode) {
        QFile log(installed.filePath(QStringLiteral("Velmora.log")));
        QVERIFY2(log.open(QIODevice::ReadOnly), "no Velmora.log beside the program");
        QvOffscreenScene failing(mode);
        QCOMPARE(QString::fromUtf8(log.readAll()), failing.log());
    } else {
        QVERIFY(!QFile::exists(installed.filePath(QStringLiteral("Velmora.log"))));
    }

    xdotool({QStringLiteral("key"), key});
    QVERIFY2(saver.endsCleanly(20000), qPrintable(saver.status()));
}

// S copies the frame on screen; velmora-wintool reads it back.
QImage TestWindows::clipboardAfterS()
{
    const QString file = user.path(QStringLiteral("copied.ppm"));
    QFile::remove(file);
    Run reader(user, QStringLiteral(VELMORA_WINTOOL), {QStringLiteral("clipboard"), windowsPath(file)});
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
    const Installation installed;
    QVERIFY(installed.isReady());
    Run saver(user, installed.program(), {QStringLiteral("/S")});
    QVERIFY2(showsAPicture(waitForScreen(showsAPicture)), qPrintable(saver.status()));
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
// screen, so the preview is judged by its window: the pane's child, at the
// pane's client origin and of its size, as the host itself sees it.
void TestWindows::previewFillsTheHostPaneUntilTheHostGoes()
{
    Host host(user);
    QVERIFY2(!host.window.isEmpty(), qPrintable(host.run.status()));
    const Installation installed;
    QVERIFY(installed.isReady());
    Run saver(user, installed.program(), {QStringLiteral("/p"), host.window});

    const QString filling = QStringLiteral("0 0 %1 %2 1").arg(paneSize.width()).arg(paneSize.height());
    QString child;
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(250);
        child = host.child();
    } while (child != filling && clock.elapsed() < 60000);
    QCOMPARE(child, filling);

    // Keys go to the preview (the pointer is over it) and are left alone.
    moveTo(host.pane.center().x(), host.pane.center().y());
    for (const QString &key : {QStringLiteral("a"), QStringLiteral("Escape"), QStringLiteral("space")})
        xdotool({QStringLiteral("key"), key});
    QTest::qWait(1500);
    QVERIFY2(saver.isRunning(), qPrintable(saver.status()));
    QCOMPARE(host.child(), filling);

    QVERIFY(host.destroyWindow());
    clock.restart();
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
        Host host(user);
        QVERIFY(host.destroyWindow());
        handle = host.window;
    }
    const Installation installed;
    QVERIFY(installed.isReady());
    Run saver(user, installed.program(), {QStringLiteral("/p"), handle});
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
    const Installation installed;
    QVERIFY(installed.isReady());
    Run settings(user, installed.program(), arguments);

    const quint64 dialog = waitForWindowTitled(QStringLiteral("Settings"));
    QVERIFY2(dialog, qPrintable(settings.status()));
    const QRect frame = windowGeometry(dialog);
    // Shown once its preview draws the scene.
    const QImage screen = waitForScreen([&frame](const QImage &screen) { return distinctColours(screen.copy(frame)) > 200; });
    if (arguments.isEmpty())
        screen.save(QStringLiteral("settings-windows.png"));

    // The scene list has the focus: Up goes from Sunset to Dawn.
    xdotool({QStringLiteral("mousemove"), QString::number(frame.center().x()), QString::number(frame.center().y())});
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));
    QCOMPARE(storedMode(installed.path()), 1);
}

void TestWindows::settingsGoToTheUserFolderWhenTheProgramFolderIsReadOnly()
{
    if (geteuid() != 0)
        QSKIP("switching to another user takes root");
    QVERIFY2(nobodyReady, "no Wine prefix for the user nobody");
    const Installation installed;
    QVERIFY(installed.isReady());
    int touched = -1;
    nobody.runUnix(QStringLiteral("touch"), {installed.filePath(QStringLiteral("probe"))}, &touched);
    QVERIFY2(touched != 0, "the user can write to the program's folder");

    Run settings(nobody, installed.program(), {QStringLiteral("/c")});
    const quint64 dialog = waitForWindowTitled(QStringLiteral("Settings"));
    QVERIFY2(dialog, qPrintable(settings.status()));
    const QRect frame = windowGeometry(dialog);
    waitForScreen([&frame](const QImage &screen) { return distinctColours(screen.copy(frame)) > 200; });
    xdotool({QStringLiteral("mousemove"), QString::number(frame.center().x()), QString::number(frame.center().y())});
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY2(settings.endsCleanly(20000), qPrintable(settings.status()));

    QVERIFY(!QFile::exists(installed.filePath(QStringLiteral("Velmora.ini"))));
    const QString localAppData = nobody.knownFolder(QStringLiteral("LOCALAPPDATA"));
    qInfo("%%LOCALAPPDATA%% is %s", qPrintable(localAppData));
    QVERIFY(!localAppData.isEmpty());
    QCOMPARE(storedMode(localAppData + QStringLiteral("/Velmora7")), 1);
}

// Skipped only when the Windows program was never built. The private X
// server comes first, so the test's own screen grabs read Wine's windows.
int main(int argc, char **argv)
{
    if (!QFileInfo(programFile()).isFile()) {
        std::printf("SKIPPED: %s was not built (./build-windows.sh builds it)\n", qPrintable(programFile()));
        return 77;
    }
    VirtualDisplay display({screenSize});
    if (!display.isRunning()) {
        std::printf("FAILED: the virtual X server did not start\n");
        return 1;
    }
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QGuiApplication application(argc, argv);
    TestWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_e2e.moc"
