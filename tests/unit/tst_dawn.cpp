/*
 * Renders the dawn scene and checks its colours pixel by pixel: no blue, a yellow sun in the
 * centre, a sky that darkens upward, and a texture that shows on the water alone. Most checks
 * compare two frames that differ in one input, either the texture or the time, so that any
 * difference can be put down to it. Each frame comes from a scene of its own, so no texture
 * carries over. Rows are counted from the top here. The last test checks how the shader is stored
 * in the resources.
 */
#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/files/files.h"
#include "support/files/programs.h"

#include <QResource>
#include <QtTest>

namespace {

const int dawn = 1;

const QSize even(480, 270);
// Both sizes odd: a pixel centre lies exactly on the window's centre.
const QSize odd(161, 91);

// The last row, from the top, whose rays rise or run level.
int lastSkyRow(const QSize &size)
{
    // For height 270 this is row 134, leaving 135 rows of water. For height 91 it is row 45, the
    // middle row itself, which thus counts as sky.
    return (size.height() - 1) / 2;
}

QImage flatTexture(QRgb colour)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Black and white squares two units wide on the water.
QImage checkerTexture(bool inverted)
{
    QImage image(64, 64, QImage::Format_RGB32);
    // The sum of the square's column and row is even on one diagonal and odd on the other, giving
    // two by two squares of 32 pixels. `inverted` swaps black and white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x / 32 + y / 32) % 2 == 0) != inverted ? 0xffffffff : 0xff000000);
    return image;
}

QImage frame(const QSize &size, float time, const QImage &texture = QImage())
{
    // A null texture means that none is set and the scene is drawn as it was constructed.
    QvOffscreenScene scene(dawn);
    if (!texture.isNull())
        scene.setTexture(texture);
    return scene.render(size, time);
}

int redGreen(QRgb pixel)
{
    // Blue is left out because the scene's pixels have none.
    return qRed(pixel) + qGreen(pixel);
}

} // namespace

class TestDawn : public QObject
{
    Q_OBJECT

private slots:
    void builds();
    void outputHasNoBlue_data();
    void outputHasNoBlue();
    void textureShowsOnTheWaterBelowTheMiddleRow_data();
    void textureShowsOnTheWaterBelowTheMiddleRow();
    void sunIsCentredWithAYellowCore_data();
    void sunIsCentredWithAYellowCore();
    void exactCentreIsYellow();
    void skyFallsTowardBlackAtTheTop();
    void ripplesMoveWhileTheTexturePatternStaysPut();
    void shaderIsStoredCompressedAndReadsInFull();
};

void TestDawn::builds()
{
    QvOffscreenScene scene(dawn);
    QVERIFY2(scene.isBuilt(), qPrintable(scene.log()));
}

void TestDawn::outputHasNoBlue_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("time");

    QTest::newRow("even size") << even << 0.0f;
    QTest::newRow("odd size, later") << odd << 2.5f;
}

void TestDawn::outputHasNoBlue()
{
    QFETCH(QSize, size);
    QFETCH(float, time);

    const QImage image = frame(size, time);
    QCOMPARE(image.size(), size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(qBlue(image.pixel(x, y)), 0);
}

void TestDawn::textureShowsOnTheWaterBelowTheMiddleRow_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("even size") << even;
    QTest::newRow("odd size") << odd;
}

void TestDawn::textureShowsOnTheWaterBelowTheMiddleRow()
{
    QFETCH(QSize, size);

    const QImage dark = frame(size, 1.0f, flatTexture(0xff000000));
    const QImage light = frame(size, 1.0f, flatTexture(0xffffffff));
    // Both frames share size and time, so a pixel that differs must show the texture. A sky row
    // may have no such pixel; a water row needs 456 of 480, or 152 of 161.
    for (int y = 0; y < size.height(); ++y) {
        int changed = 0;
        for (int x = 0; x < size.width(); ++x)
            changed += dark.pixel(x, y) != light.pixel(x, y);
        if (y <= lastSkyRow(size))
            QVERIFY2(changed == 0, qPrintable(QStringLiteral("sky row %1").arg(y)));
        else // a few glints may saturate
            QVERIFY2(changed >= size.width() * 95 / 100, qPrintable(QStringLiteral("water row %1").arg(y)));
    }
}

void TestDawn::sunIsCentredWithAYellowCore_data()
{
    // Needs the same column and the same two sizes, so it borrows the other test's table.
    textureShowsOnTheWaterBelowTheMiddleRow_data();
}

void TestDawn::sunIsCentredWithAYellowCore()
{
    QFETCH(QSize, size);

    const QImage image = frame(size, 0.5f);
    const double centreX = size.width() / 2.0;
    const double centreY = size.height() / 2.0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // With an even size the centre falls between pixels and four of them are half a pixel
            // away in each direction. With an odd size there is just one, as its neighbours are
            // exactly 1.0 away. These are spared the comparison because the reference pixel is
            // among them.
            const bool nextToCentre = qAbs(x + 0.5 - centreX) < 1.0 && qAbs(y + 0.5 - centreY) < 1.0;
            if (!nextToCentre)
                QVERIFY2(qGreen(image.pixel(x, y)) < qGreen(image.pixel(size.width() / 2, lastSkyRow(size))),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    }

    // Along the sky's lowest row: mirrored about the centre, and turning
    // from orange to yellow toward it.
    const int row = lastSkyRow(size);
    // Column x is paired with the one equally far from the right edge. One level of difference is
    // allowed for rounding.
    for (int x = 0; x < size.width() / 2; ++x) {
        const QRgb left = image.pixel(x, row);
        const QRgb right = image.pixel(size.width() - 1 - x, row);
        QVERIFY(qAbs(qRed(left) - qRed(right)) <= 1 && qAbs(qGreen(left) - qGreen(right)) <= 1);
    }
    // Over 20 pixels to the right of the centre neither red nor green may rise; equal neighbours
    // pass, as in a saturated core.
    for (int x = size.width() / 2; x < size.width() / 2 + 20; ++x) {
        QVERIFY(qRed(image.pixel(x, row)) >= qRed(image.pixel(x + 1, row)));
        QVERIFY(qGreen(image.pixel(x, row)) >= qGreen(image.pixel(x + 1, row)));
    }
    const QRgb core = image.pixel(size.width() / 2, row);
    QVERIFY2(qRed(core) >= 240 && qGreen(core) >= 128, qPrintable(QString::number(core, 16)));
    // Green has to fall below half within those 20 pixels, which is what turns the yellow to
    // orange.
    QVERIFY(qGreen(image.pixel(size.width() / 2 + 20, row)) < qGreen(core) / 2);
}

void TestDawn::exactCentreIsYellow()
{
    // Needs the odd size: pixel 80, 45 has its centre at 80.5, 45.5, exactly half of 161 by 91.
    const QImage image = frame(odd, 0.0f);
    QCOMPARE(image.pixel(odd.width() / 2, odd.height() / 2), qRgb(255, 255, 0));
}

void TestDawn::skyFallsTowardBlackAtTheTop()
{
    const QImage image = frame(even, 0.0f);
    for (int x = 0; x < even.width(); ++x) {
        for (int y = lastSkyRow(even); y > 0; --y)
            QVERIFY2(qRed(image.pixel(x, y - 1)) <= qRed(image.pixel(x, y)),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y - 1)));
        // The top row must have less than a third of the red at the horizon. As the comparison is
        // strict, a column that is black throughout fails.
        QVERIFY(qRed(image.pixel(x, 0)) * 3 < qRed(image.pixel(x, lastSkyRow(even))));
    }
}

void TestDawn::ripplesMoveWhileTheTexturePatternStaysPut()
{
    const QSize size(320, 180);
    const float times[] = {0.0f, 1.5f};
    QImage plain[2];
    QImage inverse[2];
    // At each time the two frames differ in nothing but the swapped squares, so subtracting them
    // shows the pattern apart from the ripples.
    for (int i = 0; i < 2; ++i) {
        plain[i] = frame(size, times[i], checkerTexture(false));
        inverse[i] = frame(size, times[i], checkerTexture(true));
    }

    // Where the squares are light the plain frame is the brighter one, at
    // both times alike.
    int water = 0;
    int moved = 0;
    int compared = 0;
    int agreeing = 0;
    int light = 0;
    for (int y = lastSkyRow(size) + 1; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            ++water;
            moved += plain[0].pixel(x, y) != plain[1].pixel(x, y);
            const int sign0 = redGreen(plain[0].pixel(x, y)) - redGreen(inverse[0].pixel(x, y));
            const int sign1 = redGreen(plain[1].pixel(x, y)) - redGreen(inverse[1].pixel(x, y));
            // A zero difference says nothing about the square's colour, for example where both
            // frames are saturated, so such pixels are not compared.
            if (sign0 != 0 && sign1 != 0) {
                ++compared;
                agreeing += (sign0 > 0) == (sign1 > 0);
                light += sign0 > 0;
            }
        }
    }
    // The water is rows 90 to 179, or 28800 pixels, so more than 14400 must have changed between
    // the two times.
    QVERIFY2(moved > water / 2, qPrintable(QStringLiteral("%1 of %2").arg(moved).arg(water)));
    QVERIFY2(compared > water / 2, qPrintable(QStringLiteral("%1 of %2").arg(compared).arg(water)));
    QVERIFY2(agreeing >= compared * 99 / 100, qPrintable(QStringLiteral("%1 of %2").arg(agreeing).arg(compared)));
    // Both light and dark squares must be well represented. If one colour filled the water, the
    // agreement above would hold even for a pattern that moved.
    QVERIFY2(light > compared / 5 && light < compared * 4 / 5, qPrintable(QStringLiteral("%1 of %2").arg(light).arg(compared)));
}

void TestDawn::shaderIsStoredCompressedAndReadsInFull()
{
    const QResource resource(sceneFragmentPath(dawn));
    QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);
    // size() is the stored, compressed length, so the shader has to shrink to less than half.
    QVERIFY(resource.size() < resource.uncompressedSize() / 2);

    const QByteArray text = readFile(resource.fileName());
    QVERIFY(text.startsWith("#version 130\n"));
    // The text read through the resource system is already unpacked and must equal the file in the
    // source tree byte for byte.
    QCOMPARE(text, readFile(sourcePath(QStringLiteral("resources/shaders/fragment2.glsl"))));
}

QTEST_MAIN(TestDawn)
#include "tst_dawn.moc"
