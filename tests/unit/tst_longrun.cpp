#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/frames/frames.h"
#include "support/frames/looks.h"
#include "support/frames/scenewraps.h"

#include <QtTest>

// Each scene after a night, a weekend, a month and a year of running looks
// as it does in its first hour, and moves on from frame to frame around the
// moments its period starts again as it always does.
namespace {

const QSize frameSize(320, 180);
constexpr qint64 hour = 3600 * 1000;
constexpr qint64 day = 24 * hour;
constexpr qint64 frameMs = 25;

QImage frameAt(QvOffscreenScene &scene, qint64 elapsedMs)
{
    return scene.render(frameSize, scene.clock().at(elapsedMs));
}

} // namespace

class TestLongRun : public QObject
{
    Q_OBJECT

private slots:
    void looksAsInTheFirstHour_data();
    void looksAsInTheFirstHour();
    void movesOnSmoothlyAroundTheWrap_data();
    void movesOnSmoothlyAroundTheWrap();
};

void TestLongRun::looksAsInTheFirstHour_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("elapsed");
    const struct
    {
        const char *name;
        qint64 elapsed;
    } runs[] = {{"62 h", 62 * hour}, {"7 d", 7 * day}, {"30 d", 30 * day}, {"365 d", 365 * day},
                {"365 d and 20 min", 365 * day + hour / 3}};
    for (int mode = 0; mode < sceneCount; ++mode) {
        for (const auto &run : runs)
            QTest::addRow("%s, %s", sceneTable[mode].name, run.name) << mode << run.elapsed;
        // Halfway through the first fade the two periods weigh the same.
        if (sceneTable[mode].fade > 0)
            QTest::addRow("%s, halfway through a fade", sceneTable[mode].name)
                << mode << sceneWrapAfter(mode, 30 * day) - qint64(sceneTable[mode].fade / 2 / SceneClock::unitsPerMs);
    }
}

void TestLongRun::looksAsInTheFirstHour()
{
    QFETCH(int, mode);
    QFETCH(qint64, elapsed);
    QvOffscreenScene scene(mode);
    QVERIFY2(scene.isBuilt(), qPrintable(scene.log()));
    QList<Look> firstHour;
    for (qint64 at = 0; at <= hour; at += hour / 6)
        firstHour << lookOf(frameAt(scene, at));
    const Look late = lookOf(frameAt(scene, elapsed));
    const QString unusual = unusualIn(late, firstHour);
    QVERIFY2(unusual.isEmpty(), qPrintable(describe(late) + QStringLiteral(": ") + unusual));
}

void TestLongRun::movesOnSmoothlyAroundTheWrap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("wrap");
    for (int mode = 0; mode < sceneCount; ++mode) {
        QTest::addRow("%s, first wrap", sceneTable[mode].name) << mode << sceneWrapAfter(mode, 1);
        QTest::addRow("%s, wrap after 7 d", sceneTable[mode].name) << mode << sceneWrapAfter(mode, 7 * day);
        QTest::addRow("%s, wrap after 365 d", sceneTable[mode].name) << mode << sceneWrapAfter(mode, 365 * day);
    }
}

// The change from the frame before the wrap to the frame at it, and from
// that to the next, is no larger than the largest of the scene's ordinary
// frame-to-frame changes in its first hour, its very start among them,
// give or take a tenth for the rounding of single pixels; a jump to an
// unrelated picture changes many times more.
void TestLongRun::movesOnSmoothlyAroundTheWrap()
{
    QFETCH(int, mode);
    QFETCH(qint64, wrap);
    QvOffscreenScene scene(mode);
    QVERIFY2(scene.isBuilt(), qPrintable(scene.log()));
    double ordinary = 0;
    for (qint64 at = 0; at <= hour; at += hour / 4)
        ordinary = qMax(ordinary, difference(frameAt(scene, at), frameAt(scene, at + frameMs)).mean);
    const QImage before = frameAt(scene, wrap - frameMs);
    const QImage at = frameAt(scene, wrap);
    const QImage after = frameAt(scene, wrap + frameMs);
    const double across = difference(before, at).mean;
    const double next = difference(at, after).mean;
    qInfo("ordinary %.3f, across the wrap %.3f, then %.3f", ordinary, across, next);
    QVERIFY(ordinary > 0);
    QVERIFY2(across <= 1.1 * ordinary && next <= 1.1 * ordinary, "the picture jumps at the wrap");
}

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
