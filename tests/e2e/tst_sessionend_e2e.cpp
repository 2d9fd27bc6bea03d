#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/files/installation.h"
#include "support/files/programs.h"
#include "support/x/polling.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

#include <csignal>

namespace {

// How the session ends under the open dialog.
enum class Ending { Signal, WindowDestroyed, DisplayGone };

// Whether any process still runs with `home` as its home: a bus a program
// started would.
bool runsWithHome(const QString &home)
{
    const QByteArray variable = "HOME=" + QFile::encodeName(home);
    for (const QString &process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (process.toInt() > 0 && readFile(QStringLiteral("/proc/%1/environ").arg(process)).split('\0').contains(variable))
            return true;
    }
    return false;
}

// Where two pictures of the screen differ: the live preview between two
// moments.
QRect differingArea(const QImage &one, const QImage &other)
{
    QRect area;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

// The end of a session, and a session without a display or a bus, as the
// real program meets them.
class TestSessionEndEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void storesTheChoiceWhenTheSessionEnds_data();
    void storesTheChoiceWhenTheSessionEnds();
    void namesTheMissingDisplay_data();
    void namesTheMissingDisplay();
    void leavesNothingWithoutASessionBus_data();
    void leavesNothingWithoutASessionBus();
};

void TestSessionEndEndToEnd::storesTheChoiceWhenTheSessionEnds_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("megabytes"); // of comments before the stored scene
    QTest::newRow("SIGTERM") << Ending::Signal << int(SIGTERM) << 0;
    QTest::newRow("SIGHUP") << Ending::Signal << int(SIGHUP) << 0;
    QTest::newRow("SIGINT") << Ending::Signal << int(SIGINT) << 0;
    QTest::newRow("SIGTERM, five megabytes of settings") << Ending::Signal << int(SIGTERM) << 5;
    QTest::newRow("the dialog's window destroyed by another program") << Ending::WindowDestroyed << 0 << 0;
    QTest::newRow("the X server gone") << Ending::DisplayGone << 0 << 0;
}

// As at log-out: the dialog is open, a scene was chosen, and the session
// sends its signal, destroys the dialog's window or takes the display away.
void TestSessionEndEndToEnd::storesTheChoiceWhenTheSessionEnds()
{
    QFETCH(Ending, ending);
    QFETCH(int, signal);
    QFETCH(int, megabytes);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    if (megabytes) {
        QByteArray comments;
        while (comments.size() < megabytes << 20)
            comments += "; a long comment an administrator left, line after line\n";
        QVERIFY(writeFile(settingsFile(saver.folder()), comments + "[General]\nMode=" + QByteArray::number(DefaultMode) + "\n"));
    }
    saver.start(display, {});
    const QString dialog = saver.focusedDialog(display);
    QVERIFY(!dialog.isEmpty());
    // The key has been taken once the dialog changes outside its live
    // preview, the one part that changes by itself once the dialog is
    // drawn: the mode box shows the new scene's name.
    QImage now = display.grab();
    QRect preview;
    QVERIFY(pollUntil(
        [&] {
            const QImage next = display.grab();
            const QRect changed = differingArea(now, next);
            now = next;
            const bool settled = !changed.isEmpty() && changed == preview;
            preview = changed;
            return settled;
        },
        30000, 300));
    display.xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    QVERIFY(pollUntil([&] { return !QRegion(differingArea(now, display.grab())).subtracted(preview).isEmpty(); }, 30000, 200));
    switch (ending) {
    case Ending::Signal:
        QCOMPARE(::kill(pid_t(saver.process().processId()), signal), 0);
        QVERIFY(saver.endsCleanly(10000));
        break;
    case Ending::WindowDestroyed:
        display.xdotool({QStringLiteral("windowclose"), dialog});
        QVERIFY(saver.endsCleanly(10000));
        break;
    case Ending::DisplayGone:
        // Qt ends the program itself, with status 1.
        display.stop();
        QVERIFY(saver.process().waitForFinished(10000) || saver.process().state() == QProcess::NotRunning);
        break;
    }
    QCOMPARE(storedMode(saver.folder()), DefaultMode - 1);
}

void TestSessionEndEndToEnd::namesTheMissingDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    const QString unset = QStringLiteral("no X display (DISPLAY is not set)\n");
    const QString dead = QStringLiteral("cannot open the X display \":97\"\n");
    for (const QStringList &arguments : {QStringList(), QStringList{"/s"}, QStringList{"/p", "4711"}, QStringList{"--root"}}) {
        const QString mode = arguments.isEmpty() ? QStringLiteral("settings") : arguments.join(' ');
        // The preview goes into an X window, which it says it needs.
        const QString start = mode.startsWith(QLatin1String("/p"))
                                  ? QStringLiteral("Velmora7: the scene needs an X window to go into: ")
                                  : QStringLiteral("Velmora7: ");
        QTest::addRow("no DISPLAY, %s", qPrintable(mode)) << QString() << arguments << start + unset;
        QTest::addRow("dead display, %s", qPrintable(mode)) << ":97" << arguments << start + dead;
    }
}

void TestSessionEndEndToEnd::namesTheMissingDisplay()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const Installation installation(programs::velmora());
    QTemporaryDir working;
    QProcess saver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    saver.setProcessEnvironment(environment);
    saver.setWorkingDirectory(working.path());
    saver.start(installation.program(), arguments);
    QVERIFY(saver.waitForFinished(10000));
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(saver.readAllStandardError()), line);
    // No core file, nothing at all.
    QCOMPARE(entriesBelow(working.path()), QStringList());
}

void TestSessionEndEndToEnd::leavesNothingWithoutASessionBus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("settings") << QStringList();
    QTest::newRow("screensaver") << QStringList{"/s"};
}

// Neither a bus of its own nor a folder of one in the home: only
// Velmora7's own folders may appear there.
void TestSessionEndEndToEnd::leavesNothingWithoutASessionBus()
{
    QFETCH(QStringList, arguments);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    QTemporaryDir home;
    saver.runAs(home.path(), QString());
    saver.unsetVariables({QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("XDG_RUNTIME_DIR")});
    saver.start(display, arguments);
    QVERIFY(!saver.focusedDialog(display).isEmpty());
    display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(10000));

    QVERIFY(!runsWithHome(home.path()));
    for (const QString &entry : entriesBelow(home.path()))
        QVERIFY2(isTheProgramsInHome(entry), qPrintable(entry));
}

QTEST_GUILESS_MAIN(TestSessionEndEndToEnd)
#include "tst_sessionend_e2e.moc"
