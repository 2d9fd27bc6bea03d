/*
 * Runs the packaged hack under a real XScreenSaver daemon on a virtual X display and judges it by
 * the pictures on the screen. The init file comes from the README, the daemon is driven through
 * xscreensaver-command, and its log tells the process ids of the hacks. The tests use those ids to
 * see whether a hack is alive, to stop and continue it, and to confirm that it goes after a
 * deactivation. The display has to be running before the daemon, which takes its environment from
 * it.
 */
#include "render/scenetable.h"
#include "support/files.h"
#include "support/frames.h"
#include "support/landmarks.h"
#include "support/polling.h"
#include "support/programs.h"
#include "support/unpackedpackage.h"
#include "support/unprivileged.h"
#include "support/virtualdisplay.h"

#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

// The hack from the Debian package inside the real XScreenSaver daemon,
// started as a user starts it, with the ~/.xscreensaver the README tells
// users to write.
namespace {

const QString hack = QStringLiteral("/usr/libexec/xscreensaver/velmora7");
// Scene numbers as sceneName() and likestScene() count them; dawn, between the two, is 1.
const int sunset = 2;
const int aurora = 0;

// XScreenSaver refuses to run as root: the tests run it, and its tools, as
// an ordinary user.
void runXScreenSaverTool(QProcess &process, const QStringList &command)
{
    // The first entry is the program and the rest its arguments, so the list must not be empty.
    // The process is started here, so its environment and channels have to be set before the call;
    // waiting is left to the caller.
    runAsUser(process, unprivilegedUser(), command.first(), command.mid(1));
    process.start();
}

// The README's lines, with the command pointing at the unpacked hack.
QByteArray readmeInitFile(const UnpackedPackage &package, const QString &options)
{
    const QString readme = QString::fromUtf8(readFile(sourcePath(QStringLiteral("README.md"))));
    // The lazy match stops at the first line that closes the here-document, and the option lets
    // the dot run across line ends. If the README has no such block the capture is empty, which
    // initTestCase() checks for.
    const QRegularExpression block(QStringLiteral("cat > ~/.xscreensaver <<'EOF'\n(.*?\n)EOF\n"),
                                   QRegularExpression::DotMatchesEverythingOption);
    QString lines = block.match(readme).captured(1);
    // With the options " --scene aurora", " velmora7 --root" becomes the unpacked path followed by
    // " --root --scene aurora". Options therefore bring their own leading space.
    lines.replace(QStringLiteral(" velmora7 --root"), QLatin1Char(' ') + package.path(hack) + QStringLiteral(" --root") + options);
    return lines.toUtf8();
}

QStringList listing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Cuts the folder off each path, so a file .xscreensaver directly in the home is listed as
    // "/.xscreensaver".
    while (it.hasNext())
        entries << it.next().mid(folder.size());
    // QDirIterator promises no order; without sorting, two listings of the same folder could
    // differ.
    entries.sort();
    return entries;
}

// Neither gone nor a zombie waiting for XScreenSaver to reap it.
bool isAlive(qint64 pid)
{
    // The state letter follows the program name, which stands in parentheses and may itself hold
    // spaces or parentheses, so the last one is searched. In "42 (velmora7) Z 1" it is at 12, and
    // the state at 14 is Z, a zombie.
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int state = stat.lastIndexOf(')') + 2;
    return !stat.isEmpty() && state < stat.size() && stat.at(state) != 'Z';
}

// The daemon with a scratch home of its own, driven by xscreensaver-command.
class XScreenSaver
{
public:
    XScreenSaver(const VirtualDisplay &display, const QByteArray &initFile)
    {
        const QString home = folder.path();
        // Has to be in place before the daemon starts.
        writeFile(home + QStringLiteral("/.xscreensaver"), initFile);
        // The folder and the file belong to the user running the tests. When the daemon runs under
        // another account, both are handed to it so that it can read and write there.
        if (!unprivilegedUser().isEmpty()) {
            const passwd *account = getpwnam(unprivilegedUser().toLocal8Bit().constData());
            for (const QString &path : {home, home + QStringLiteral("/.xscreensaver")})
                QVERIFY(account && ::chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) == 0);
        }
        environment = display.environment();
        // XDG variables can name folders outside HOME, which would lead programs away from the
        // scratch home. keys() returns a list of its own, so removing entries does not disturb the
        // loop.
        for (const QString &variable : environment.keys()) {
            if (variable.startsWith(QLatin1String("XDG_")))
                environment.remove(variable);
        }
        environment.insert(QStringLiteral("HOME"), home);
        // Taken before the start, so that leftInHome() can tell what was added later.
        installed = listing(home);
        daemon.setProcessEnvironment(environment);
        daemon.setProcessChannelMode(QProcess::ForwardedChannels);
        // The log written here is what hacks() and the search for crashes read.
        runXScreenSaverTool(daemon, {QStringLiteral("xscreensaver"), QStringLiteral("--no-splash"),
                                     QStringLiteral("--verbose"), QStringLiteral("--log"), logPath()});
        daemon.waitForStarted();
    }

    ~XScreenSaver()
    {
        // Asks the daemon to end first and kills it only if it has not gone after five seconds.
        daemon.terminate();
        if (!daemon.waitForFinished(5000))
            daemon.kill();
        daemon.waitForFinished(1000);
    }

    // -activate, -deactivate...: true once the daemon took it.
    bool command(const QString &what)
    {
        // The command fails while the daemon is not ready yet, so it is tried again with a new
        // process each time. A try counts only if the tool ended normally with code 0.
        return pollUntil(
            [&] {
                QProcess tool;
                tool.setProcessEnvironment(environment);
                runXScreenSaverTool(tool, {QStringLiteral("xscreensaver-command"), what});
                return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
            },
            20000, 500);
    }

    // The hacks the daemon has started, as its log names them.
    QList<qint64> hacks() const
    {
        QList<qint64> pids;
        // From a line with forked "/tmp/p/velmora7 --root" in pid 4321 this takes 4321. The log
        // keeps hacks that have ended, so the list only grows.
        const QRegularExpression forked(QStringLiteral("forked \"[^\"]*velmora7[^\"]*\" in pid (\\d+)"));
        for (auto match = forked.globalMatch(log()); match.hasNext();)
            pids << match.next().captured(1).toLongLong();
        return pids;
    }

    // Returns what it has when time runs out, and may return more than asked, so callers compare
    // the size.
    QList<qint64> waitForHacks(int count) const
    {
        QList<qint64> pids;
        pollUntil(
            [&] {
                pids = hacks();
                return pids.size() >= count;
            },
            60000, 200);
        return pids;
    }

    QString log() const
    {
        return QString::fromLocal8Bit(readFile(logPath()));
    }

    // What a run added to the home: the daemon's own files are expected.
    QStringList leftInHome() const
    {
        QStringList added = listing(folder.path());
        for (const QString &entry : installed + QStringList{QStringLiteral("/xscreensaver.log")})
            added.removeAll(entry);
        return added;
    }

private:
    QString logPath() const
    {
        return folder.path() + QStringLiteral("/xscreensaver.log");
    }

    // Declared before the daemon, so the home is removed only after the process object is gone.
    QTemporaryDir folder;
    QProcessEnvironment environment;
    QProcess daemon;
    QStringList installed;
};

bool showsSunsetsSunCentred(const QImage &frame)
{
    // The sun belongs in the middle across, and 0.025 of the width above the middle in height: at
    // 400x300 that is x 200 and y 150 - 10 = 140.
    const QPointF sun = sunsetSunCentre(frame);
    return qAbs(sun.x() - frame.width() / 2.0) <= 1.0
           && qAbs(sun.y() - (frame.height() / 2.0 - 0.025 * frame.width())) <= 1.5;
}

bool showsScene(const QImage &frame, int mode)
{
    // A missing or plain black picture shows no scene, so it is turned away before either check
    // has to judge it.
    if (frame.isNull() || isPlain(frame, qRgb(0, 0, 0), 8))
        return false;
    return mode == sunset ? showsSunsetsSunCentred(frame) : likestScene(frame) == mode;
}

// XScreenSaver calls a hack that ends by itself a crash, and so does its
// log; one that it kills and that goes is not.
QStringList crashesIn(const QString &log)
{
    // Keeps the lines themselves, so a failed comparison with an empty list prints what the daemon
    // reported.
    QStringList crashes;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("crashed")) || line.contains(QLatin1String("dumped core"))
            || line.contains(QLatin1String("core dumped")))
            crashes << line;
    }
    return crashes;
}

} // namespace

class TestXScreenSaverEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSceneOnEveryScreenAndGoesWhenDeactivated_data();
    void showsTheSceneOnEveryScreenAndGoesWhenDeactivated();
    void goesOnAfterAStopAndAContinue();

private:
    // Unpacked once and shared by the tests, which is why one of them checks that a run leaves its
    // files unchanged.
    UnpackedPackage package;
};

void TestXScreenSaverEndToEnd::initTestCase()
{
    // Qt Test runs this slot first and skips the others if it fails.
    QVERIFY2(package.isUnpacked(), qPrintable(programs::debianPackage()));
    QVERIFY(!readmeInitFile(package, QString()).isEmpty());
}

void TestXScreenSaverEndToEnd::showsTheSceneOnEveryScreenAndGoesWhenDeactivated_data()
{
    QTest::addColumn<QList<QSize>>("screens");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("mode");
    // Small screens: a hack ends once the frame it is drawing is done.
    const QList<QSize> one{QSize(400, 300)};
    QTest::newRow("Sunset by default") << one << QString() << sunset;
    QTest::newRow("Aurora chosen in the settings description") << one << QStringLiteral(" --scene aurora") << aurora;
    // Xvfb's Xinerama puts every screen at the origin, where XScreenSaver
    // drops all but one; separate X screens show one hack per screen.
    QTest::newRow("two screens") << QList<QSize>{QSize(400, 300), QSize(320, 240)} << QString() << sunset;
}

void TestXScreenSaverEndToEnd::showsTheSceneOnEveryScreenAndGoesWhenDeactivated()
{
    QFETCH(QList<QSize>, screens);
    QFETCH(QString, options);
    QFETCH(int, mode);
    VirtualDisplay display(screens, VirtualDisplay::Screens::Separate);
    QVERIFY(display.isRunning());
    // Listed before the daemon starts, to compare with the same listing at the end.
    const QStringList packageFiles = listing(package.path(QStringLiteral("/")));
    XScreenSaver saver(display, readmeInitFile(package, options));

    QVERIFY(saver.command(QStringLiteral("-activate")));
    const QList<qint64> hacks = saver.waitForHacks(screens.size());
    QCOMPARE(hacks.size(), screens.size());
    for (int screen = 0; screen < screens.size(); ++screen) {
        // Outlives the polling, so the last picture grabbed is still there for the size check,
        // which comes first and reports a wrong size as such.
        QImage frame;
        const bool shown = pollUntil(
            [&] {
                frame = display.grab(screen);
                return showsScene(frame, mode);
            },
            90000, 500);
        QCOMPARE(frame.size(), screens.at(screen));
        QVERIFY2(shown, qPrintable(QStringLiteral("no %1 on screen %2").arg(sceneName(mode)).arg(screen)));
    }

    QVERIFY(saver.command(QStringLiteral("-deactivate")));
    QElapsedTimer sinceDeactivated;
    sinceDeactivated.start();
    // Uses the ids collected before the deactivation, so these very processes have to be gone.
    for (const qint64 pid : hacks)
        QVERIFY2(pollUntil([pid] { return !isAlive(pid); }, 1000, 20), qPrintable(QString::number(pid)));
    qInfo("The hacks were gone %lld ms after the deactivation.", sinceDeactivated.elapsed());
    // As ended hacks stay in the log, a higher count here would mean that one had been started
    // anew.
    QCOMPARE(saver.hacks().size(), screens.size());
    QCOMPARE(crashesIn(saver.log()), QStringList());
    QVERIFY2(saver.leftInHome().isEmpty(), qPrintable(saver.leftInHome().join(QLatin1Char(' '))));
    QCOMPARE(listing(package.path(QStringLiteral("/"))), packageFiles);
}

void TestXScreenSaverEndToEnd::goesOnAfterAStopAndAContinue()
{
    const QSize screen(400, 300);
    VirtualDisplay display({screen});
    QVERIFY(display.isRunning());
    XScreenSaver saver(display, readmeInitFile(package, QStringLiteral(" --scene dawn")));
    QVERIFY(saver.command(QStringLiteral("-activate")));
    const QList<qint64> hacks = saver.waitForHacks(1);
    QCOMPARE(hacks.size(), 1);
    QVERIFY(pollUntil([&] { return showsScene(display.grab(), 1); }, 90000, 500));

    // SIGSTOP can't be caught or ignored, so the hack stands still without any help of its own.
    QCOMPARE(::kill(pid_t(hacks.first()), SIGSTOP), 0);
    QTest::qWait(1000); // the frame being drawn
    const QImage stopped = display.grab();
    QTest::qWait(1500);
    // Nothing may change at all while the hack is stopped. The same picture is then the reference
    // that the frames after SIGCONT must differ from.
    QCOMPARE(difference(display.grab(), stopped).changedShare, 0.0);

    QCOMPARE(::kill(pid_t(hacks.first()), SIGCONT), 0);
    QVERIFY2(pollUntil([&] { return difference(display.grab(), stopped).changedShare > 0.01; }, 30000, 250),
             "the frames stand still after SIGCONT");
    // The first process is still there, so the movement comes from it and not from a successor.
    QVERIFY(isAlive(hacks.first()));
    QVERIFY(saver.command(QStringLiteral("-deactivate")));
    QVERIFY(pollUntil([&] { return !isAlive(hacks.first()); }, 5000, 20));
    QCOMPARE(crashesIn(saver.log()), QStringList());
}

QTEST_MAIN(TestXScreenSaverEndToEnd)
#include "tst_xscreensaver_e2e.moc"
