#include "render/renderscale.h"

#include <QtTest>

#include <algorithm>

namespace {

constexpr double tickMs = 25;

// A card on which a frame costs `fullMs` at every pixel, and less with the
// pixels left out, the first `setupFrames` frames `setupMs` more, ticked for `seconds` as the renderer's
// timer does: a slow frame holds the next tick back.
struct Run
{
    double settledAtMs = 0; // the last change of scale, after the first frame
    double drawnShare = 0;  // of the ticks in the last second
    double busyShare = 0;   // of the card's time in the last second
    double lowest = 1;      // the smallest scale it ever took
};

Run run(RenderScale &scale, double fullMs, double seconds = 20, double setupMs = 0, int setupFrames = 1)
{
    Run result;
    int ticks = 0;
    int drawn = 0;
    double busy = 0;
    const double lastSecond = (seconds - 1) * 1000;
    double now = 0;
    while (now < seconds * 1000) {
        const double before = scale.scale();
        const bool draws = scale.draws();
        const double frameMs = fullMs * scale.scale() * scale.scale() + (draws && setupFrames-- > 0 ? setupMs : 0);
        if (draws)
            scale.measured(frameMs);
        if (scale.scale() != before)
            result.settledAtMs = now - fullMs;
        result.lowest = std::min(result.lowest, scale.scale());
        now += draws ? std::max(tickMs, frameMs) : tickMs;
        if (now > lastSecond) {
            ++ticks;
            drawn += draws;
            busy += draws ? frameMs : 0;
        }
    }
    result.drawnShare = double(drawn) / ticks;
    result.busyShare = busy / (now - lastSecond);
    return result;
}

} // namespace

class TestRenderScale : public QObject
{
    Q_OBJECT

private slots:
    void followsTheCard_data();
    void followsTheCard();
    void isPinnedByTheEnvironment_data();
    void isPinnedByTheEnvironment();
    void keepsAPixelEachWay();
    void anotherScenesFirstFrameIsNoCost();
};

void TestRenderScale::followsTheCard_data()
{
    QTest::addColumn<double>("fullMs");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("setupMs");
    QTest::addColumn<int>("setupFrames");
    QTest::newRow("keeps up: every pixel") << 4.0 << 1.0 << 1.0 << 0.0 << 0;
    QTest::newRow("just keeps up") << 7.0 << 1.0 << 1.0 << 0.0 << 0;
    // A software renderer's first frame sets up its drawing, and the next
    // few still compile what the toolkit draws them with.
    QTest::newRow("keeps up after a slow first frame") << 7.0 << 1.0 << 1.0 << 80.0 << 1;
    QTest::newRow("keeps up after a few slow frames") << 7.0 << 1.0 << 1.0 << 30.0 << 6;
    QTest::newRow("twice the budget") << 25.0 << 0.5 << 0.95 << 0.0 << 0;
    QTest::newRow("a hundred times") << 1250.0 << 0.125 << 0.125 << 0.0 << 0;
    QTest::newRow("a hundred times, a slow first frame") << 1250.0 << 0.125 << 0.125 << 80.0 << 1;
    QTest::newRow("beyond the smallest frame") << 3000.0 << 0.125 << 0.125 << 0.0 << 0;
}

// Within a few seconds the scale settles where a frame fits in half the
// period and the card rests at least half the time; it then holds. On its
// way it never goes lower than where it settles.
void TestRenderScale::followsTheCard()
{
    QFETCH(double, fullMs);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, setupMs);
    QFETCH(int, setupFrames);
    RenderScale scale;
    const Run result = run(scale, fullMs, 20, setupMs, setupFrames);
    QVERIFY2(result.lowest >= lowest && scale.scale() <= highest,
             qPrintable(QStringLiteral("%1, lowest %2").arg(scale.scale()).arg(result.lowest)));
    QVERIFY2(result.settledAtMs < 5000, qPrintable(QString::number(result.settledAtMs)));
    if (scale.scale() > RenderScale::smallest)
        QCOMPARE(result.drawnShare, 1.0);
    else
        QVERIFY(result.drawnShare > 0);
    QVERIFY2(result.busyShare <= 0.5, qPrintable(QString::number(result.busyShare)));
}

void TestRenderScale::isPinnedByTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("pinned"); // 0: follows the card
    QTest::newRow("unset") << QByteArray() << 0.0;
    QTest::newRow("auto") << QByteArray("auto") << 0.0;
    QTest::newRow("1") << QByteArray("1") << 1.0;
    QTest::newRow("0.5") << QByteArray("0.5") << 0.5;
    QTest::newRow("0.125") << QByteArray("0.125") << 0.125;
    QTest::newRow("0.01, below the smallest frame") << QByteArray("0.01") << 0.0;
    QTest::newRow("1e-9") << QByteArray("1e-9") << 0.0;
    QTest::newRow("0") << QByteArray("0") << 0.0;
    QTest::newRow("-0.5") << QByteArray("-0.5") << 0.0;
    QTest::newRow("2") << QByteArray("2") << 0.0;
    QTest::newRow("garbage") << QByteArray("half") << 0.0;
}

void TestRenderScale::isPinnedByTheEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(double, pinned);
    if (value.isNull())
        qunsetenv("VELMORA_RENDER_SCALE");
    else
        qputenv("VELMORA_RENDER_SCALE", value);
    RenderScale scale = RenderScale::fromEnvironment();
    qunsetenv("VELMORA_RENDER_SCALE");
    const double start = scale.scale();
    run(scale, 1000, 5);
    if (pinned > 0) {
        QCOMPARE(start, pinned);
        QCOMPARE(scale.scale(), pinned);
    } else {
        QCOMPARE(start, 1.0);
        QCOMPARE(scale.scale(), RenderScale::smallest);
    }
}

void TestRenderScale::keepsAPixelEachWay()
{
    QCOMPARE(RenderScale(1).pixels(QSize(1921, 1081)), QSize(1921, 1081));
    QCOMPARE(RenderScale(0.125).pixels(QSize(1920, 1080)), QSize(240, 135));
    QCOMPARE(RenderScale(0.01).pixels(QSize(50, 10)), QSize(1, 1));
}

// The settings dialog's preview changes scenes: each compiles its shader.
void TestRenderScale::anotherScenesFirstFrameIsNoCost()
{
    RenderScale scale;
    run(scale, 7.0, 5, 80.0);
    QCOMPARE(scale.scale(), 1.0);
    scale.sceneChanged();
    const Run result = run(scale, 7.0, 5, 80.0);
    QCOMPARE(result.lowest, 1.0);
}

QTEST_APPLESS_MAIN(TestRenderScale)
#include "tst_renderscale.moc"
