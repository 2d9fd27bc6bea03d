#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/hosts/fakeclock.h"
#include "support/frames/frames.h"
#include "support/frames/looks.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

// The screensaver left running over a weekend, a week and a month: the real
// program under libfaketime, its clock moved on while it runs, its frames
// copied with S as a user would.
namespace {

const QSize screen(640, 360);

// The scene's looks over its first hour, drawn offscreen at the screen's
// size: the picture the program shows then.
QList<Look> firstHourLooks(int mode)
{
    QvOffscreenScene scene(mode);
    QList<Look> looks;
    for (int minutes = 0; minutes <= 60; minutes += 20)
        looks << lookOf(scene.render(screen, minutes * 60 * 0.5));
    return looks;
}

} // namespace

class TestLongRunEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void everySceneKeepsItsLookAndMotion_data();
    void everySceneKeepsItsLookAndMotion();
};

void TestLongRunEndToEnd::everySceneKeepsItsLookAndMotion_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < sceneCount; ++mode)
        QTest::addRow("%s", sceneTable[mode].name) << mode;
}

void TestLongRunEndToEnd::everySceneKeepsItsLookAndMotion()
{
    QFETCH(int, mode);
    const QList<Look> usual = firstHourLooks(mode);
    FakeClock clock;
    QVERIFY2(clock.isReady(), "libfaketime is not installed (Debian's faketime)");
    VirtualDisplay display({screen});
    QVERIFY(display.isRunning());
    UserProcess saver(mode);
    saver.setEnvironment(clock.environment());
    saver.start(display, {QStringLiteral("/s")});
    QCOMPARE(saver.waitForWindows(display, 1).size(), 1);

    for (const QString &offset : {QStringLiteral("+0"), QStringLiteral("+62h"), QStringLiteral("+7d"), QStringLiteral("+30d")}) {
        QVERIFY(clock.moveOn(offset));
        QTest::qWait(500);
        const QImage frame = saver.copiedFrame(display);
        QVERIFY2(!frame.isNull(), qPrintable(offset + QStringLiteral(": S put no frame on the clipboard")));
        frame.save(QStringLiteral("%1-%2.png").arg(sceneName(mode).toLower(), offset.mid(1)));
        const Look look = lookOf(frame);
        const QString unusual = unusualIn(look, usual);
        QVERIFY2(unusual.isEmpty(), qPrintable(offset + QStringLiteral(": ") + describe(look) + QStringLiteral(": ") + unusual));
        // A second later the scene has moved on.
        QTest::qWait(1000);
        const QImage later = saver.copiedFrame(display);
        QVERIFY(!later.isNull());
        const double moved = difference(frame, later, 2).changedShare;
        qInfo("%s: %s; %.1f %% of the pixels moved in a second", qPrintable(offset), qPrintable(describe(look)), 100 * moved);
        QVERIFY2(moved > 0.01, qPrintable(offset + QStringLiteral(": the picture stands still")));
    }
    display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(5000));
}

QTEST_MAIN(TestLongRunEndToEnd)
#include "tst_longrun_e2e.moc"
