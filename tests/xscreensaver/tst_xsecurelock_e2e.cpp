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

// The package's saver inside the real xsecurelock, named as the README
// names it, in a session of its own without a desktop.
namespace {

const QString hack = QStringLiteral("/usr/libexec/xscreensaver/velmora7");

// The saver named in the README's command.
QString readmeSaver()
{
    const QString readme = QString::fromUtf8(readFile(sourcePath(QStringLiteral("README.md"))));
    return QRegularExpression(QStringLiteral("^XSECURELOCK_SAVER=(\\S+) xsecurelock$"), QRegularExpression::MultilineOption)
        .match(readme)
        .captured(1);
}

// The locker with the package installed for it alone. Its password check
// takes any password, so a key opens the prompt and Return unlocks.
class XSecureLock
{
public:
    XSecureLock(HostSession &session, const UnpackedPackage &package)
    {
        const QString check = QStringLiteral("/authproto_anypassword");
        QVERIFY(session.addToHome(check, "#!/bin/sh\nprintf 'P 9\\nPassword:\\n'\nread -r size\nread -r password\n"));
        QVERIFY(QFile::setPermissions(session.home() + check, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        session.setVariable(QStringLiteral("XSECURELOCK_SAVER"), readmeSaver());
        session.setVariable(QStringLiteral("XSECURELOCK_AUTHPROTO"), session.home() + check);
        session.markHome();
        locker.setProcessChannelMode(QProcess::ForwardedChannels);
        session.prepare(locker, {QStringLiteral("xsecurelock")}, &package);
        locker.start();
    }

    ~XSecureLock()
    {
        locker.kill();
        locker.waitForFinished(1000);
    }

    QProcess &process()
    {
        return locker;
    }

private:
    QProcess locker;
};

// The saver shows the scene; its process id.
qint64 waitForScene(const HostSession &session, const VirtualDisplay &display)
{
    const QList<qint64> hacks = session.waitForProcesses(hack);
    if (hacks.size() != 1 || !pollUntil([&] { return showsScene(display.grab(), defaultSceneMode); }, 90000, 250))
        return 0;
    return hacks.first();
}

} // namespace

class TestXSecureLockEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSceneUnderThePromptUntilUnlocked();
    void endsEverythingOnSigterm_data();
    void endsEverythingOnSigterm();

private:
    UnpackedPackage package;
};

void TestXSecureLockEndToEnd::initTestCase()
{
    QVERIFY2(package.isUnpacked(), qPrintable(programs::debianPackage()));
    QVERIFY(QFileInfo(package.path(QStringLiteral("/usr/libexec/xsecurelock/") + readmeSaver())).isExecutable());
}

void TestXSecureLockEndToEnd::showsTheSceneUnderThePromptUntilUnlocked()
{
    const QSize screen(400, 300);
    VirtualDisplay display({screen});
    QVERIFY(display.isRunning());
    HostSession session(display);
    QVERIFY(session.isReady());
    QElapsedTimer sinceLocked;
    sinceLocked.start();
    XSecureLock locker(session, package);
    const qint64 saver = waitForScene(session, display);
    QVERIFY(saver > 0);
    qInfo("The scene showed %lld ms after the locker started.", sinceLocked.elapsed());

    // The first key opens the prompt, which draws over the moving scene.
    display.xdotool({QStringLiteral("key"), QStringLiteral("space")});
    QVERIFY(pollUntil([&] { return !session.processesRunning(QStringLiteral("auth_x11")).isEmpty(); }, 10000, 50));
    // On a busy machine the prompt and the scene's next frames take their
    // time to settle.
    QImage prompted;
    QVERIFY(pollUntil(
        [&] {
            prompted = display.grab();
            return likestScene(prompted) == int(defaultSceneMode);
        },
        90000, 500));
    QVERIFY(pollUntil([&] { return difference(display.grab(), prompted).changedShare > 0.05; }, 10000, 250));

    display.xdotool({QStringLiteral("type"), QStringLiteral("x")});
    display.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QElapsedTimer sinceUnlocked;
    sinceUnlocked.start();
    // The time it took is logged; a busy machine may take a frame or two longer.
    QVERIFY(pollUntil([&] { return !HostSession::isRunning(saver); }, 5000, 20));
    qInfo("The saver was gone %lld ms after the unlocking key.", sinceUnlocked.elapsed());
    QVERIFY(pollUntil([&] { return locker.process().state() == QProcess::NotRunning; }, 10000, 50));
    QCOMPARE(locker.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(locker.process().exitCode(), 0);
    QVERIFY(pollUntil([&] { return session.processesLeft().isEmpty(); }, 5000, 50));
    QVERIFY2(session.addedToHome().isEmpty(), qPrintable(session.addedToHome().join(QLatin1Char(' '))));
}

void TestXSecureLockEndToEnd::endsEverythingOnSigterm_data()
{
    QTest::addColumn<bool>("bus");
    QTest::newRow("in a session with a bus") << true;
    // As a window manager's session may be: a saver that asked for the bus
    // would have one launched for the display, outliving the lock.
    QTest::newRow("in a session without a bus") << false;
}

void TestXSecureLockEndToEnd::endsEverythingOnSigterm()
{
    QFETCH(bool, bus);
    VirtualDisplay display({QSize(320, 240)});
    QVERIFY(display.isRunning());
    HostSession session(display);
    QVERIFY(session.isReady());
    if (!bus)
        session.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString());
    XSecureLock locker(session, package);
    QVERIFY(waitForScene(session, display) > 0);

    QCOMPARE(::kill(pid_t(locker.process().processId()), SIGTERM), 0);
    QElapsedTimer sinceTerminated;
    sinceTerminated.start();
    QVERIFY2(pollUntil([&] { return session.processesLeft().isEmpty(); }, 5000, 20),
             qPrintable(session.processesLeft().join(QLatin1Char('\n'))));
    qInfo("Everything was gone %lld ms after SIGTERM to xsecurelock.", sinceTerminated.elapsed());
    QVERIFY2(session.addedToHome().isEmpty(), qPrintable(session.addedToHome().join(QLatin1Char(' '))));
}

QTEST_MAIN(TestXSecureLockEndToEnd)
#include "tst_xsecurelock_e2e.moc"
