#include "render/scenetable.h"
#include "support/files/datafiles.h"
#include "support/frames/landmarks.h"
#include "support/x/polling.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

// The screensaver on scaled screens, as Windows display scaling or Qt's
// scale variables make them: the frame has the screen's device pixels and
// the scene's fixed places sit where an unscaled screen has them.
namespace {

const int dawn = 1;
const int sunset = 2;

// Where the sun stands on an unscaled screen of this size: Sunset's on the
// centre line a little above the middle, Dawn's on the horizon row.
QPointF expectedSun(int mode, const QSize &size)
{
    if (mode == sunset)
        return QPointF(size.width() / 2.0, size.height() / 2.0 - 0.025 * size.width());
    return QPointF(size.width() / 2.0, size.height() / 2.0);
}

QPointF sunCentre(int mode, const QImage &frame)
{
    return mode == sunset ? sunsetSunCentre(frame) : dawnSunCentre(frame);
}

} // namespace

class TestPixelDensityEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void sceneFillsTheScreensDevicePixels_data();
    void sceneFillsTheScreensDevicePixels();
};

void TestPixelDensityEndToEnd::sceneFillsTheScreensDevicePixels_data()
{
    QTest::addColumn<QList<QSize>>("screens");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("factors");
    QTest::addColumn<int>("mode");

    const QList<QSize> one{QSize(800, 600)};
    for (const int mode : {sunset, dawn}) {
        for (const char *factor : {"1", "1.5", "2"})
            QTest::addRow("%s at %s", qPrintable(sceneName(mode)), factor) << one << "QT_SCALE_FACTOR" << factor << mode;
    }
    QTest::addRow("Sunset on two screens at 1 and 2")
        << QList<QSize>{QSize(800, 600), QSize(640, 480)} << "QT_SCREEN_SCALE_FACTORS" << "1;2" << sunset;
}

void TestPixelDensityEndToEnd::sceneFillsTheScreensDevicePixels()
{
    QFETCH(QList<QSize>, screens);
    QFETCH(QString, variable);
    QFETCH(QString, factors);
    QFETCH(int, mode);

    // Qt 5 takes two screens as two X screens, and a key sent to the
    // second one's window does not reach it; Qt 6 takes them as monitors of
    // one desk, as a real desk has them.
    if (QT_VERSION_MAJOR < 6 && screens.size() > 1)
        QSKIP("two screens with their own scale need Qt 6's monitors");
    VirtualDisplay display(screens);
    QVERIFY(display.isRunning());
    UserProcess saver(mode);
    QProcessEnvironment scaling;
    scaling.insert(variable, factors);
    saver.setEnvironment(scaling);
    saver.start(display, {QStringLiteral("/s")});
    const QStringList windows = saver.waitForWindows(display, screens.size());
    QCOMPARE(windows.size(), screens.size());
    QTest::qWait(1000); // the first frames

    QList<QSize> frameSizes;
    for (const QString &window : windows) {
        const QImage frame = saver.copiedFrame(display, window);
        QVERIFY(!frame.isNull());
        frameSizes << frame.size();
        const QPointF sun = sunCentre(mode, frame);
        const QPointF expected = expectedSun(mode, frame.size());
        QVERIFY2(qAbs(sun.x() - expected.x()) <= 2.0 && qAbs(sun.y() - expected.y()) <= 3.0,
                 qPrintable(QStringLiteral("sun at %1,%2 instead of %3,%4")
                                .arg(sun.x()).arg(sun.y()).arg(expected.x()).arg(expected.y())));
    }
    // One frame per screen, each of the screen's own size in device pixels.
    const auto byWidth = [](const QSize &a, const QSize &b) { return a.width() < b.width(); };
    std::sort(frameSizes.begin(), frameSizes.end(), byWidth);
    std::sort(screens.begin(), screens.end(), byWidth);
    QCOMPARE(frameSizes, screens);
    display.xdotool({QStringLiteral("key"), QStringLiteral("q")});
    QVERIFY(saver.endsCleanly(10000));
}

QTEST_GUILESS_MAIN(TestPixelDensityEndToEnd)
#include "tst_pixeldensity_e2e.moc"
