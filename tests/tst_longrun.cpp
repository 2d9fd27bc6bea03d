#include "render/qvoffscreenscene.h"

#include <QtTest>

// The scene clock is never wrapped: hours and days into a run every scene
// must still draw a real picture, not black, a flat colour or the garbage a
// NaN leaves behind.
namespace {

struct FrameStats
{
    double mean = 0;
    int distinct = 0;
};

FrameStats statsOf(const QImage &frame)
{
    FrameStats stats;
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            stats.mean += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
            colours.insert(pixel);
        }
    }
    stats.mean /= 3.0 * frame.width() * frame.height();
    stats.distinct = colours.size();
    return stats;
}

} // namespace

class TestLongRun : public QObject
{
    Q_OBJECT

private slots:
    void farIntoARunTheScenesStillDraw_data();
    void farIntoARunTheScenesStillDraw();
};

void TestLongRun::farIntoARunTheScenesStillDraw_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("time");
    const char *names[] = {"Aurora", "Dawn", "Sunset"};
    // iTime grows by 1800 an hour.
    const QList<QPair<const char *, float>> uptimes{
        {"an hour", 1800.0f}, {"a day", 43200.0f}, {"a week", 302400.0f}, {"a month", 1296000.0f}};
    for (int mode = 0; mode < 3; ++mode)
        for (const auto &uptime : uptimes)
            QTest::addRow("%s after %s", names[mode], uptime.first) << mode << uptime.second;
}

void TestLongRun::farIntoARunTheScenesStillDraw()
{
    QFETCH(int, mode);
    QFETCH(float, time);
    QvOffscreenScene scene(mode);
    QVERIFY(scene.isBuilt());
    const QSize size(192, 108);
    const FrameStats start = statsOf(scene.render(size, 1.0f));
    const FrameStats later = statsOf(scene.render(size, time));

    QVERIFY2(later.distinct > 20, qPrintable(QStringLiteral("%1 colours").arg(later.distinct)));
    QVERIFY2(later.mean > start.mean / 3 && later.mean < start.mean * 3,
             qPrintable(QStringLiteral("mean %1, at the start %2").arg(later.mean).arg(start.mean)));
}

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
