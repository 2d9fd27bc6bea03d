#include "render/sceneclock.h"
#include "render/scenetable.h"
#include "support/frames/scenewraps.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr qint64 hour = 3600 * 1000;
constexpr qint64 day = 24 * hour;
constexpr qint64 frameMs = 25;
// A frame's advance of scene time, and the most it may be off by.
constexpr double advance = frameMs * SceneClock::unitsPerMs;
constexpr double slack = advance / 20;

} // namespace

class TestSceneClock : public QObject
{
    Q_OBJECT

private slots:
    void timeIsBoundedAndAdvancesEvenly_data();
    void timeIsBoundedAndAdvancesEvenly();
    void firstHourIsTheTimeSinceTheStart();
    void unknownModesRunUnbounded();
};

// Every frame for five seconds of running from each start, bounded, and
// each step a frame's advance of what the screen shows: across a wrap the
// next period's time takes over where its fade left it, or, for a scene
// that repeats on its own, where the period ends.
void TestSceneClock::timeIsBoundedAndAdvancesEvenly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("wraps");
    const struct
    {
        const char *name;
        qint64 elapsed;
    } starts[] = {{"start", 0}, {"1 h", hour}, {"62 h", 62 * hour}, {"7 d", 7 * day}, {"30 d", 30 * day},
                  {"365 d", 365 * day}};
    for (int mode = 0; mode < sceneCount; ++mode) {
        for (const auto &start : starts)
            QTest::addRow("%s, %s", sceneTable[mode].name, start.name) << mode << start.elapsed << false;
        QTest::addRow("%s, first wrap", sceneTable[mode].name) << mode << sceneWrapAfter(mode, 1) - 2500 << true;
        QTest::addRow("%s, wrap after 365 d", sceneTable[mode].name) << mode << sceneWrapAfter(mode, 365 * day) - 2500
                                                                    << true;
        QTest::addRow("%s, wrap after 10 years", sceneTable[mode].name) << mode << sceneWrapAfter(mode, 3652 * day) - 2500
                                                                       << true;
        // A clock set back, as a moved system clock may seem to be.
        QTest::addRow("%s, set back before the start", sceneTable[mode].name) << mode << qint64(-2500) << true;
    }
}

void TestSceneClock::timeIsBoundedAndAdvancesEvenly()
{
    QFETCH(int, mode);
    QFETCH(qint64, start);
    QFETCH(bool, wraps);
    const SceneClock clock(mode);
    const double period = sceneTable[mode].period;
    const double fade = sceneTable[mode].fade;
    QVERIFY(period < 4096);
    int wrapped = 0;
    SceneTime last = clock.at(start);
    for (qint64 elapsed = start + frameMs; elapsed <= start + 5000; elapsed += frameMs) {
        const SceneTime now = clock.at(elapsed);
        QVERIFY2(now.time >= 0 && now.time < period, qPrintable(QString::number(now.time)));
        QVERIFY(now.fade >= 0 && now.fade <= 1);
        if (now.fade > 0)
            QVERIFY(now.fadeTime >= -fade && now.fadeTime < 0);
        if (now.time >= last.time) {
            QVERIFY2(qAbs(now.time - last.time - advance) < slack, qPrintable(QString::number(now.time - last.time)));
            if (last.fade > 0)
                QVERIFY(qAbs(now.fadeTime - last.fadeTime - advance) < slack);
        } else {
            ++wrapped;
            const double next = fade > 0 ? last.fadeTime : last.time - period;
            QVERIFY2(qAbs(now.time - next - advance) < slack,
                     qPrintable(QStringLiteral("%1 after %2").arg(now.time).arg(next)));
            if (fade > 0)
                QVERIFY2(last.fade > 0.999, qPrintable(QString::number(last.fade)));
        }
        last = now;
    }
    if (wraps)
        QCOMPARE(wrapped, 1);
    else
        QVERIFY(wrapped <= 1);
}

// The scenes that fade show their first hour as they always did: the time
// since the start, no fade.
void TestSceneClock::firstHourIsTheTimeSinceTheStart()
{
    for (int mode = 0; mode < sceneCount; ++mode) {
        if (sceneTable[mode].fade == 0)
            continue;
        const SceneClock clock(mode);
        for (qint64 elapsed = 0; elapsed <= hour; elapsed += 997) {
            QCOMPARE(clock.at(elapsed).time, float(elapsed * SceneClock::unitsPerMs));
            QCOMPARE(clock.at(elapsed).fade, 0.0f);
        }
    }
}

// The test scenes and reference shaders outside the table see the plain
// time since the start.
void TestSceneClock::unknownModesRunUnbounded()
{
    const SceneTime time = SceneClock(sceneCount + 2).at(62 * hour);
    QCOMPARE(time.time, 111600.0f);
    QCOMPARE(time.fade, 0.0f);
}

QTEST_GUILESS_MAIN(TestSceneClock)
#include "tst_sceneclock.moc"
