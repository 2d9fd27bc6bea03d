#include "support/files/installation.h"
#include "support/files/programs.h"
#include "support/hosts/processortime.h"
#include "support/wayland/compositorsession.h"
#include "support/x/polling.h"

#include <QElapsedTimer>
#include <QtTest>

// The screensaver in a Wayland session as a user meets it: the real
// executable in a headless sway with two outputs and a panel, driven with
// wtype and a virtual pointer, its outputs read back with grim and its
// clipboard with wl-paste;
// and in weston, which has no layer shell.
namespace {

enum class Case {
    Key,
    Click,
    Movement,
    PoweredOff,
    Copy,
    Second,
    OutputAdded,
    OutputRemoved,
    IdleDaemon,
    Dialog,
    PreviewWithoutX,
    FullScreenWithoutLayerShell
};

// The scene, not the desktop: next to no pixel of the output as the
// desktop showed it (panel included) is left.
bool coversDesktop(const QImage &shown, const QImage &desktop)
{
    if (shown.isNull() || shown.size() != desktop.size())
        return false;
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = desktop.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            same += a.pixel(x, y) == b.pixel(x, y);
    return same < qint64(a.width()) * a.height() / 100;
}

// Every output shows the scene; the first frame can take seconds to draw.
bool coversEveryOutput(const CompositorSession &session, const QStringList &outputs, const QImage &desktop)
{
    for (const QString &output : outputs) {
        if (!pollUntil([&] { return coversDesktop(session.capture(output), desktop); }, 60000, 250)) {
            qWarning("%s does not show the scene", qPrintable(output));
            return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(CompositorSession::Compositor)

class TestWaylandE2E : public QObject
{
    Q_OBJECT

private slots:
    void runsInSway_data();
    void runsInSway();
};

void TestWaylandE2E::runsInSway_data()
{
    using Compositor = CompositorSession::Compositor;
    QTest::addColumn<Case>("what");
    QTest::addColumn<QString>("xDisplay");
    QTest::addColumn<Compositor>("compositor");
    QTest::newRow("a key ends it, no X display") << Case::Key << QString() << Compositor::Sway;
    QTest::newRow("a key ends it, DISPLAY set as Xwayland sets it") << Case::Key << QStringLiteral(":0")
                                                                     << Compositor::Sway;
    QTest::newRow("a click ends it") << Case::Click << QString() << Compositor::Sway;
    QTest::newRow("continued movement ends it") << Case::Movement << QString() << Compositor::Sway;
    QTest::newRow("outputs powered off rest it") << Case::PoweredOff << QString() << Compositor::Sway;
    QTest::newRow("S copies the frame to the clipboard") << Case::Copy << QString() << Compositor::Sway;
    QTest::newRow("a second saver ends at once") << Case::Second << QString() << Compositor::Sway;
    QTest::newRow("an added output gets its window") << Case::OutputAdded << QString() << Compositor::Sway;
    QTest::newRow("a removed output takes its window along") << Case::OutputRemoved << QString() << Compositor::Sway;
    QTest::newRow("swayidle starts it") << Case::IdleDaemon << QString() << Compositor::Sway;
    QTest::newRow("the dialog, with no X display") << Case::Dialog << QString() << Compositor::Sway;
    QTest::newRow("the preview needs an X window") << Case::PreviewWithoutX << QString() << Compositor::Sway;
    QTest::newRow("weston, without the layer shell: full screen") << Case::FullScreenWithoutLayerShell << QString()
                                                                  << Compositor::Weston;
}

void TestWaylandE2E::runsInSway()
{
    QFETCH(Case, what);
    QFETCH(QString, xDisplay);
    QFETCH(CompositorSession::Compositor, compositor);
    const Installation installation(programs::velmora());
    QVERIFY(installation.isReady());
    CompositorSession session(compositor, 2);
    QVERIFY(session.isReady());
    const QStringList outputs = session.outputs();
    QCOMPARE(outputs.size(), compositor == CompositorSession::Compositor::Sway ? 2 : 1);
    const QImage desktop = session.capture(outputs.first());
    QVERIFY(!desktop.isNull());

    QProcess saver;
    session.prepare(saver, installation.program(), {QStringLiteral("/s")});
    if (!xDisplay.isEmpty()) {
        QProcessEnvironment environment = saver.processEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
        saver.setProcessEnvironment(environment);
    }
    if (what == Case::PreviewWithoutX) {
        session.prepare(saver, installation.program(), {QStringLiteral("/p"), QStringLiteral("4242")});
        saver.start();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitCode(), 1);
        const QStringList lines = QString::fromLocal8Bit(saver.readAllStandardError()).split(
            QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String("X window")), qPrintable(lines.first()));
        return;
    }

    if (what == Case::Dialog) {
        // With no X display the dialog can only be sway's window, on Wayland.
        session.prepare(saver, installation.program(), {});
        saver.start();
        QVERIFY(pollUntil([&] { return session.windowCount() == 1; }, 20000, 250));
        QVERIFY(session.press(QStringLiteral("Escape")));
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 0);
        return;
    }
    if (what == Case::IdleDaemon) {
        QProcess idle;
        session.prepare(idle, QStringLiteral("swayidle"),
                        {QStringLiteral("timeout"), QStringLiteral("1"), installation.program() + QStringLiteral(" /s")});
        idle.setStandardOutputFile(QProcess::nullDevice());
        idle.start();
        QVERIFY(idle.waitForStarted());
        QVERIFY(coversEveryOutput(session, outputs, desktop));
        idle.terminate();
        idle.waitForFinished(5000);
        return; // the saver goes with the session
    }
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
    saver.start();
    QVERIFY(saver.waitForStarted());
    QVERIFY(coversEveryOutput(session, outputs, desktop));
    // Built with the layer shell, the saver is on its overlay layer, above
    // panels and docks, and sway manages no window of it; without, it has a
    // full-screen window on each output.
    if (compositor == CompositorSession::Compositor::Sway)
        QCOMPARE(session.windowCount(), VELMORA_LAYER_SHELL ? 0 : int(outputs.size()));

    switch (what) {
    case Case::FullScreenWithoutLayerShell:
        // No key reaches weston: a host's signal ends it as any end does.
        saver.terminate();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitCode(), 0);
        return;
    case Case::Click:
    case Case::Movement: {
        // A move or two (a bumped desk) are forgiven; a click, or moves that
        // go on, end it.
        QVERIFY2(session.movePointer(2), "sway's pointer did not move");
        QTest::qWait(1000);
        QCOMPARE(saver.state(), QProcess::Running);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(what == Case::Click ? session.click() : session.movePointer(20));
        QVERIFY(saver.waitForFinished(10000));
        qInfo("The saver ended %lld ms after the pointer program started, 0.3 s before its events",
              clock.elapsed());
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 0);
        return;
    }
    case Case::PoweredOff: {
        if (!VELMORA_OUTPUT_POWER)
            QSKIP("The program was built without wlroots' protocols, so it hears no output's power");
        // Nobody sees an output the idle daemon powered off: the saver rests
        // there until it is back.
        const double drawing = coresUsed(saver.processId(), 2000);
        QVERIFY(session.powerOutputs(false));
        if (session.anyOutputPowered())
            QSKIP("This sway's headless back end keeps its outputs powered (wlroots 0.15 cannot disable one)");
        QTest::qWait(500);
        const double resting = coresUsed(saver.processId(), 3000);
        QVERIFY(session.powerOutputs(true));
        const QImage back = session.capture(outputs.first());
        QVERIFY(pollUntil([&] { return session.capture(outputs.first()) != back; }, 10000, 250));
        qInfo("The saver kept %.3f of a core busy drawing, %.3f with its outputs off", drawing, resting);
        QVERIFY2(resting < 0.1, qPrintable(QString::number(resting)));
        break;
    }
    case Case::Copy: {
        QVERIFY(session.press(QStringLiteral("s")));
        QImage copied;
        QVERIFY(pollUntil([&] { return !(copied = session.clipboardImage()).isNull(); }, 20000, 250));
        QCOMPARE(copied.size(), desktop.size());
        QCOMPARE(saver.state(), QProcess::Running);
        break;
    }
    case Case::Second: {
        QProcess second;
        session.prepare(second, installation.program(), {QStringLiteral("/s")});
        QElapsedTimer clock;
        clock.start();
        second.start();
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        qInfo("A second saver ended after %lld ms", clock.elapsed());
        QCOMPARE(saver.state(), QProcess::Running);
        break;
    }
    case Case::OutputAdded: {
        QVERIFY(session.addOutput());
        QStringList added = session.outputs();
        for (const QString &output : outputs)
            added.removeAll(output);
        QCOMPARE(added.size(), 1);
        QVERIFY(coversEveryOutput(session, added, desktop));
        break;
    }
    case Case::OutputRemoved: {
        if (!session.removeOutput(outputs.last()))
            QSKIP("This sway cannot unplug a headless output (sway 1.7 has no output unplug)");
        // The saver goes on over the output that is left, and still ends as
        // ever.
        QTest::qWait(1000);
        QCOMPARE(saver.state(), QProcess::Running);
        QVERIFY(coversEveryOutput(session, {outputs.first()}, desktop));
        break;
    }
    default:
        break;
    }

    QVERIFY(session.press(QStringLiteral("q")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(saver.waitForFinished(10000));
    qInfo("The saver ended %lld ms after the key", clock.elapsed());
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWaylandE2E)
#include "tst_wayland_e2e.moc"
