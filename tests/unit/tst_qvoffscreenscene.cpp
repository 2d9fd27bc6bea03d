#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/frames/frames.h"
#include "support/frames/testscenes.h"

#include <QtTest>

namespace {

double meanBrightness(const QImage &frame)
{
    double sum = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
        }
    return sum / (3.0 * frame.width() * frame.height());
}

} // namespace

// Scenes drawn off screen at a chosen time, as the frame tool, the
// benchmark and the scene tests draw them.
class TestQvOffscreenScene : public QObject
{
    Q_OBJECT

private slots:
    void farIntoARunTheScenesStillDraw_data();
    void farIntoARunTheScenesStillDraw();
    void sceneDeclaringOnlyTheClockRuns();
};

void TestQvOffscreenScene::farIntoARunTheScenesStillDraw_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("time");
    // iTime grows by 1800 an hour.
    const QList<QPair<const char *, float>> uptimes{
        {"an hour", 1800.0f}, {"a day", 43200.0f}, {"a week", 302400.0f}, {"a month", 1296000.0f}};
    for (int mode = 0; mode < sceneCount; ++mode)
        for (const auto &uptime : uptimes)
            QTest::addRow("%s after %s", qPrintable(sceneName(mode)), uptime.first) << mode << uptime.second;
}

// The scene clock is never wrapped: hours and days into a run every scene
// must still draw a real picture, not black, a flat colour or the garbage a
// NaN leaves behind.
void TestQvOffscreenScene::farIntoARunTheScenesStillDraw()
{
    QFETCH(int, mode);
    QFETCH(float, time);
    QvOffscreenScene scene(mode);
    QVERIFY(scene.isBuilt());
    const QSize size(192, 108);
    const QImage start = scene.render(size, 1.0f);
    const QImage later = scene.render(size, time);

    const int colours = distinctColours(later);
    QVERIFY2(colours > 20, qPrintable(QStringLiteral("%1 colours").arg(colours)));
    const double startMean = meanBrightness(start);
    const double laterMean = meanBrightness(later);
    QVERIFY2(laterMean > startMean / 3 && laterMean < startMean * 3,
             qPrintable(QStringLiteral("mean %1, at the start %2").arg(laterMean).arg(startMean)));
}

void TestQvOffscreenScene::sceneDeclaringOnlyTheClockRuns()
{
    QvOffscreenScene clockOnly(clockSceneMode);
    QVERIFY2(clockOnly.isBuilt(), qPrintable(clockOnly.log()));
    // One unit of scene time is 2000 ms: 7 * 256 + 208.
    QCOMPARE(clockOnly.render(QSize(16, 9), 1.0f).pixel(8, 4) & 0xffffff, qRgb(208, 7, 0) & 0xffffff);
}

QTEST_MAIN(TestQvOffscreenScene)
#include "tst_qvoffscreenscene.moc"
