/*
 * Renders the sunset scene off screen and measures the frames: where the sun stands, where sky and
 * sea part, how the grade clips and whether the picture moves. initTestCase builds one scene that
 * the tests share, and they differ in the size and time they pass to render. The landmark helpers
 * classify pixels as sky or sea, so the tests can speak of the picture's parts instead of fixed
 * coordinates.
 */
#include "render/qvoffscreenscene.h"
#include "support/frames/frames.h"

#include "support/frames/landmarks.h"

#include <QtTest>

#include <cmath>

namespace {

const int kSunsetMode = 2;

// Compares one band of rows in two frames of equal width. toRow is not included, so 0 and 45 cover
// rows 0 to 44.
double changedShareOfRows(const QImage &a, const QImage &b, int fromRow, int toRow)
{
    const QRect rows(0, fromRow, a.width(), toRow - fromRow);
    return difference(a.copy(rows), b.copy(rows)).changedShare;
}

} // namespace

class TestSunset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sunStandsOnTheCentreLineAboveTheHorizon_data();
    void sunStandsOnTheCentreLineAboveTheHorizon();
    void horizonCrossesTheMiddleRow();
    void gradeClipsToBlackAndPureWhite();
    void wavesAndCloudsMoveWithTime();

private:
    // Owned here: set in initTestCase and deleted in cleanupTestCase, so it is valid in every test
    // between them.
    QvOffscreenScene *scene = nullptr;
};

void TestSunset::initTestCase()
{
    scene = new QvOffscreenScene(kSunsetMode);
    // A failure in initTestCase keeps QtTest from running the tests, so none of them renders with
    // a scene that was not built.
    QVERIFY2(scene->isBuilt(), qPrintable(scene->log()));
}

void TestSunset::cleanupTestCase()
{
    delete scene;
}

void TestSunset::sunStandsOnTheCentreLineAboveTheHorizon_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("time");
    QTest::addColumn<double>("heightFromBottom");

    // 0.5 + 0.05 / aspect / 2 of the height, whatever the time.
    QTest::newRow("16:9") << QSize(320, 180) << 0.0f << 0.5444;
    QTest::newRow("16:9 later") << QSize(320, 180) << 3.0f << 0.5444;
    QTest::newRow("16:9 long run") << QSize(320, 180) << 1000.0f << 0.5444;
    // At a width of 320 the sun stands 0.05 of the half-width, 8 pixels, above the middle: 8 / 240
    // = 0.0333 here and 8 / 180 = 0.0444 in the rows above.
    QTest::newRow("4:3") << QSize(320, 240) << 0.0f << 0.5333;
}

void TestSunset::sunStandsOnTheCentreLineAboveTheHorizon()
{
    QFETCH(QSize, size);
    QFETCH(float, time);
    QFETCH(double, heightFromBottom);

    const QPointF centre = sunsetSunCentre(scene->render(size, time));
    QVERIFY2(std::abs(centre.x() - size.width() / 2.0) <= 1.0, qPrintable(QString::number(centre.x())));
    // Image rows count from the top, so the height is turned round. The tolerance of one and a
    // half rows is well below the 8 pixels of lift, so a sun on the horizon would fail.
    const double measured = 1.0 - centre.y() / size.height();
    QVERIFY2(std::abs(measured - heightFromBottom) <= 1.5 / size.height(), qPrintable(QString::number(measured)));
}

// Sky blue never falls to the grade's black point; the troughs' blue does.
void TestSunset::horizonCrossesTheMiddleRow()
{
    const QImage frame = scene->render(QSize(320, 180), 0.0f);
    for (int x = 0; x < frame.width(); ++x) {
        bool clippedInSea = false;
        for (int y = 0; y < frame.height(); ++y) {
            const bool clipped = qBlue(frame.pixel(x, y)) == 0;
            QVERIFY2(!(clipped && sunsetIsSky(frame, x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Gathered over the whole column: one clipped sea pixel is enough, but each of the 320
            // columns needs its own.
            clippedInSea = clippedInSea || (clipped && sunsetIsSea(frame, x, y));
        }
        QVERIFY2(clippedInSea, qPrintable(QString::number(x)));
    }
}

void TestSunset::gradeClipsToBlackAndPureWhite()
{
    const QImage frame = scene->render(QSize(320, 180), 0.0f);
    int zeros = 0;
    bool whiteGlint = false;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            // Counts channels, not pixels, so a black pixel adds three. The limit below is 57600 *
            // 3 / 20 = 8640, a twentieth of the frame's 172800 channel values.
            zeros += (qRed(pixel) == 0) + (qGreen(pixel) == 0) + (qBlue(pixel) == 0);
            whiteGlint = whiteGlint || (sunsetIsSea(frame, x, y) && isWhite(pixel));
        }
    QVERIFY2(zeros > frame.width() * frame.height() * 3 / 20, qPrintable(QString::number(zeros)));
    QVERIFY(whiteGlint);
    // The disc's middle, 0.05 of the half-width above the centre.
    QVERIFY(isWhite(frame.pixel(frame.width() / 2, frame.height() / 2 - frame.width() / 40)));
}

void TestSunset::wavesAndCloudsMoveWithTime()
{
    const QImage before = scene->render(QSize(320, 180), 0.0f);
    const QImage after = scene->render(QSize(320, 180), 3.0f);
    // The top quarter holds clouds and the bottom quarter waves. The rows around the horizon are
    // left out, so each movement has to show by itself.
    QVERIFY(changedShareOfRows(before, after, 0, 45) > 0.5);
    QVERIFY(changedShareOfRows(before, after, 135, 180) > 0.5);
}

QTEST_MAIN(TestSunset)
#include "tst_sunset.moc"
