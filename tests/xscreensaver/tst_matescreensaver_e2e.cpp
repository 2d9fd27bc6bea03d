/*
 * Runs the real MATE screensaver daemon on a virtual display and follows the package's hack from
 * activation to its end. A wrapper stores the settings, starts the daemon within a host session,
 * waits until it answers and then passes it commands. Grabbed frames tell which scene shows, and
 * the session's process lists tell whether anything outlives the daemon. The unpacked package is
 * shared by the tests, while each run builds its own display, session and daemon, in that order,
 * as each relies on the one before.
 */
#include "render/scenetable.h"
#include "support/files/files.h"
#include "support/hosts/hostsession.h"
#include "support/frames/landmarks.h"
#include "support/x/polling.h"
#include "support/files/programs.h"
#include "support/hosts/unpackedpackage.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

#include <csignal>

// The package's theme inside the real MATE screensaver, chosen with the
// README's commands, in a session of its own without a desktop.
namespace {

// The path as installed, not one inside the unpacked folder; the hack's processes are looked up by
// it.
const QString hack = QStringLiteral("/usr/libexec/xscreensaver/velmora7");

// The README's gsettings lines for MATE's screensaver, as key and value.
QList<QStringList> readmeSettings()
{
    const QString readme = QString::fromUtf8(readFile(sourcePath(QStringLiteral("README.md"))));
    // The double quotes around a value stay outside the capture, since the arguments are later
    // passed as a list and not typed into a shell. A line ending in mode "single" would give mode
    // and single.
    const QRegularExpression line(QStringLiteral("^gsettings set org\\.mate\\.screensaver (\\S+) \"?([^\"\\n]+)\"?$"),
                                  QRegularExpression::MultilineOption);
    QList<QStringList> settings;
    for (auto match = line.globalMatch(readme); match.hasNext();) {
        const QRegularExpressionMatch setting = match.next();
        settings << QStringList{setting.captured(1), setting.captured(2)};
    }
    return settings;
}

// The daemon with the package installed for it alone, driven by
// mate-screensaver-command.
class MateScreensaver
{
public:
    // Returns once the daemon answers, so a test can send commands at once. The settings are
    // stored before the daemon starts.
    MateScreensaver(HostSession &session, const UnpackedPackage &package)
        : session(session)
    {
        // The test has no password to unlock with, nor time to wait for.
        QList<QStringList> settings{{QStringLiteral("lock-enabled"), QStringLiteral("false")},
                                    {QStringLiteral("idle-activation-enabled"), QStringLiteral("false")}};
        // The README's lines come last, so they win should they name one of the test's own keys.
        for (const QStringList &setting : settings + readmeSettings()) {
            QVERIFY(session.run({QStringLiteral("gsettings"), QStringLiteral("set"),
                                 QStringLiteral("org.mate.screensaver"), setting.at(0), setting.at(1)}));
        }
        daemon.setProcessChannelMode(QProcess::ForwardedChannels);
        // With --no-daemon the program stays the process started here, so its process id is the
        // daemon's own; the test that kills it depends on that.
        session.prepare(daemon, {QStringLiteral("mate-screensaver"), QStringLiteral("--no-daemon")}, &package);
        daemon.start();
        // The process exists before it can take commands, so it is asked until a query succeeds.
        QVERIFY(pollUntil([&] { return command(QStringLiteral("--query")); }, 20000, 200));
    }

    // Also stops the daemon when a failed check leaves the test early. After an earlier end()
    // there is nothing left to stop, and the second call is harmless.
    ~MateScreensaver()
    {
        end();
    }

    bool command(const QString &what)
    {
        return session.run({QStringLiteral("mate-screensaver-command"), what}, 10000);
    }

    QProcess &process()
    {
        return daemon;
    }

    // Asks first and kills only after five seconds without an exit; the last wait collects the
    // killed process.
    void end()
    {
        daemon.terminate();
        if (!daemon.waitForFinished(5000))
            daemon.kill();
        daemon.waitForFinished(1000);
    }

private:
    // Held by reference, so the session must outlive this object. The tests declare it first for
    // that reason.
    HostSession &session;
    QProcess daemon;
};

} // namespace

class TestMateScreensaverEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheStoredSceneAndEndsTheHackWhenDeactivated_data();
    void showsTheStoredSceneAndEndsTheHackWhenDeactivated();
    void theHackGoesWithTheDaemonsWindow();

private:
    UnpackedPackage package;
};

void TestMateScreensaverEndToEnd::initTestCase()
{
    QVERIFY2(package.isUnpacked(), qPrintable(programs::debianPackage()));
    // Without the README's lines no theme would be chosen, and the tests would fail much later
    // with a less telling message.
    QVERIFY(!readmeSettings().isEmpty());
}

void TestMateScreensaverEndToEnd::showsTheStoredSceneAndEndsTheHackWhenDeactivated_data()
{
    // The mode written to the settings file, or -1 to write no file, in which case the default
    // scene is expected.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("Sunset without settings") << -1 << defaultSceneMode;
    QTest::newRow("Aurora chosen in the settings") << 0 << 0;
}

void TestMateScreensaverEndToEnd::showsTheStoredSceneAndEndsTheHackWhenDeactivated()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    const QSize screen(400, 300);
    VirtualDisplay display({screen});
    QVERIFY(display.isRunning());
    HostSession session(display);
    QVERIFY(session.isReady());
    // Where the settings dialog keeps the user's choice.
    if (stored >= 0)
        QVERIFY(session.addToHome(QStringLiteral("/.config/Velmora7/Velmora.ini"), QStringLiteral("[General]\nMode=%1\n").arg(stored).toUtf8()));
    MateScreensaver saver(session, package);
    // Comes after the settings are stored and the daemon is up, so that what is listed as added
    // later stems from the saver's run.
    session.markHome();

    QElapsedTimer sinceActivated;
    sinceActivated.start();
    QVERIFY(saver.command(QStringLiteral("--activate")));
    const QList<qint64> hacks = session.waitForProcesses(hack);
    // Exactly one: a second hack on the single screen would be an error too.
    QCOMPARE(hacks.size(), 1);
    QImage frame;
    // The last frame is kept outside the poll so that its size can be checked afterwards.
    const bool showing = pollUntil(
        [&] {
            frame = display.grab();
            return showsScene(frame, shown);
        },
        90000, 250);
    QCOMPARE(frame.size(), screen);
    QVERIFY2(showing, qPrintable(QStringLiteral("no %1").arg(sceneName(shown))));
    qInfo("The scene showed %lld ms after the activation.", sinceActivated.elapsed());

    // The daemon waits for the hack to end before it answers.
    QElapsedTimer sinceDeactivated;
    sinceDeactivated.start();
    QVERIFY(saver.command(QStringLiteral("--deactivate")));
    // The time it took is logged; a busy machine may take a frame or two longer.
    QVERIFY(pollUntil([&] { return !HostSession::isRunning(hacks.first()); }, 5000, 20));
    qInfo("The hack was gone %lld ms after the deactivation.", sinceDeactivated.elapsed());
    // The clock started before the command, so the five seconds cover the daemon's answer as well
    // as the wait for the process to go.
    QVERIFY(sinceDeactivated.elapsed() <= 5000);
    QVERIFY2(session.addedToHome().isEmpty(), qPrintable(session.addedToHome().join(QLatin1Char(' '))));
    saver.end();
    // The daemon has to be ended first, or it would itself be among the processes left.
    QVERIFY2(pollUntil([&] { return session.processesLeft().isEmpty(); }, 5000, 50),
             qPrintable(session.processesLeft().join(QLatin1Char('\n'))));
}

// The daemon killed outright takes its window along, and the hack follows.
void TestMateScreensaverEndToEnd::theHackGoesWithTheDaemonsWindow()
{
    VirtualDisplay display({QSize(320, 240)});
    QVERIFY(display.isRunning());
    HostSession session(display);
    QVERIFY(session.isReady());
    MateScreensaver saver(session, package);
    QVERIFY(saver.command(QStringLiteral("--activate")));
    const QList<qint64> hacks = session.waitForProcesses(hack);
    QCOMPARE(hacks.size(), 1);
    // Waits for a drawn scene, so that the kill meets a hack at work and not one still starting.
    QVERIFY(pollUntil([&] { return showsScene(display.grab(), defaultSceneMode); }, 90000, 250));

    // SIGKILL cannot be caught, so the daemon has no chance to end the hack itself; the hack has
    // to go on its own once the window is lost.
    QCOMPARE(::kill(pid_t(saver.process().processId()), SIGKILL), 0);
    QVERIFY(pollUntil([&] { return !HostSession::isRunning(hacks.first()); }, 5000, 20));
    QVERIFY2(pollUntil([&] { return session.processesLeft().isEmpty(); }, 5000, 50),
             qPrintable(session.processesLeft().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestMateScreensaverEndToEnd)
#include "tst_matescreensaver_e2e.moc"
