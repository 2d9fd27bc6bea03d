#include "render/scenetable.h"
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/hosts/hostsession.h"
#include "support/frames/landmarks.h"
#include "support/x/polling.h"
#include "support/files/programs.h"
#include "support/hosts/unpackedpackage.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

#include <csignal>
#include <unistd.h>

// The hack from the Debian package inside the real XScreenSaver daemon,
// started as a user starts it, with the ~/.xscreensaver the README tells
// users to write.
namespace {

const QString hack = QStringLiteral("/usr/libexec/xscreensaver/velmora7");
const int sunset = 2;
const int aurora = 0;

// The README's lines, with the command pointing at the unpacked hack.
QByteArray readmeInitFile(const UnpackedPackage &package, const QString &options)
{
    const QString readme = QString::fromUtf8(readFile(sourcePath(QStringLiteral("README.md"))));
    const QRegularExpression block(QStringLiteral("cat > ~/.xscreensaver <<'EOF'\n(.*?\n)EOF\n"),
                                   QRegularExpression::DotMatchesEverythingOption);
    QString lines = block.match(readme).captured(1);
    lines.replace(QStringLiteral(" velmora7 --root"), QLatin1Char(' ') + package.path(hack) + QStringLiteral(" --root") + options);
    return lines.toUtf8();
}

// The daemon in a session of its own, driven by xscreensaver-command.
// XScreenSaver refuses to run as root: the session runs it, and its tools,
// as an ordinary user.
class XScreenSaver
{
public:
    XScreenSaver(const VirtualDisplay &display, const QByteArray &initFile)
        : session(display)
    {
        QVERIFY(session.isReady());
        QVERIFY(session.addToHome(QStringLiteral("/.xscreensaver"), initFile));
        session.markHome();
        daemon.setProcessChannelMode(QProcess::ForwardedChannels);
        session.prepare(daemon, {QStringLiteral("xscreensaver"), QStringLiteral("--no-splash"), QStringLiteral("--verbose"),
                                 QStringLiteral("--log"), logPath()});
        daemon.start();
        daemon.waitForStarted();
    }

    ~XScreenSaver()
    {
        daemon.terminate();
        if (!daemon.waitForFinished(5000))
            daemon.kill();
        daemon.waitForFinished(1000);
    }

    // -activate, -deactivate...: true once the daemon took it.
    bool command(const QString &what)
    {
        return pollUntil([&] { return session.run({QStringLiteral("xscreensaver-command"), what}, 10000); }, 20000, 500);
    }

    // The hacks the daemon has started, as its log names them.
    QList<qint64> hacks() const
    {
        QList<qint64> pids;
        const QRegularExpression forked(QStringLiteral("forked \"[^\"]*velmora7[^\"]*\" in pid (\\d+)"));
        for (auto match = forked.globalMatch(log()); match.hasNext();)
            pids << match.next().captured(1).toLongLong();
        return pids;
    }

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

    // What a run added to the home beside the daemon's log.
    QStringList leftInHome() const
    {
        QStringList added = session.addedToHome();
        added.removeAll(QStringLiteral("/xscreensaver.log"));
        return added;
    }

private:
    QString logPath() const
    {
        return session.home() + QStringLiteral("/xscreensaver.log");
    }

    HostSession session;
    QProcess daemon;
};

// XScreenSaver calls a hack that ends by itself a crash, and so does its
// log; one that it kills and that goes is not.
QStringList crashesIn(const QString &log)
{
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
    UnpackedPackage package;
};

void TestXScreenSaverEndToEnd::initTestCase()
{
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
    const QStringList packageFiles = entriesBelow(package.path(QStringLiteral("/")));
    XScreenSaver saver(display, readmeInitFile(package, options));

    QVERIFY(saver.command(QStringLiteral("-activate")));
    const QList<qint64> hacks = saver.waitForHacks(screens.size());
    QCOMPARE(hacks.size(), screens.size());
    for (int screen = 0; screen < screens.size(); ++screen) {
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
    // The time it took is logged; a busy machine may take a frame or two longer.
    for (const qint64 pid : hacks)
        QVERIFY2(pollUntil([pid] { return !HostSession::isRunning(pid); }, 5000, 20), qPrintable(QString::number(pid)));
    qInfo("The hacks were gone %lld ms after the deactivation.", sinceDeactivated.elapsed());
    QCOMPARE(saver.hacks().size(), screens.size());
    QCOMPARE(crashesIn(saver.log()), QStringList());
    QVERIFY2(saver.leftInHome().isEmpty(), qPrintable(saver.leftInHome().join(QLatin1Char(' '))));
    QCOMPARE(entriesBelow(package.path(QStringLiteral("/"))), packageFiles);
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

    QCOMPARE(::kill(pid_t(hacks.first()), SIGSTOP), 0);
    QTest::qWait(1000); // the frame being drawn
    const QImage stopped = display.grab();
    QTest::qWait(1500);
    QCOMPARE(difference(display.grab(), stopped).changedShare, 0.0);

    QCOMPARE(::kill(pid_t(hacks.first()), SIGCONT), 0);
    QVERIFY2(pollUntil([&] { return difference(display.grab(), stopped).changedShare > 0.01; }, 30000, 250),
             "the frames stand still after SIGCONT");
    QVERIFY(HostSession::isRunning(hacks.first()));
    QVERIFY(saver.command(QStringLiteral("-deactivate")));
    QVERIFY(pollUntil([&] { return !HostSession::isRunning(hacks.first()); }, 5000, 20));
    QCOMPARE(crashesIn(saver.log()), QStringList());
}

QTEST_MAIN(TestXScreenSaverEndToEnd)
#include "tst_xscreensaver_e2e.moc"
