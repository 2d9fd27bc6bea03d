/*
 * Holds the two bundled textures to the properties they are meant to have, after comparing the
 * committed files with the generator's output. The noise and the lichen are read from the
 * program's resources, brought to one pixel format and reduced to averages, shares and
 * correlations. These figures are compared with ranges instead of exact values, so they describe
 * the character of a texture and not its bytes. The PNG test alone reads the raw file.
 */
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/files/generatedfiles.h"
#include "support/files/programs.h"

#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// RGB888 gives three bytes per pixel in the order red, green, blue, which the pointer arithmetic
// in the helpers below relies on. An image that fails to load stays null and has no pixels.
QImage bundledImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

// One channel of every pixel, or of every pixel moved by (dx, dy) with
// wrapping, in the same order.
QVector<double> channel(const QImage &image, int index, int dx = 0, int dy = 0)
{
    // Equal positions in two such lists make the pairs to correlate. With dx = 1, pixel 510 is
    // paired with 511 and pixel 511 with 0. The offsets must not be negative, as % would then give
    // a negative index.
    QVector<double> values;
    values.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine((y + dy) % image.height());
        for (int x = 0; x < image.width(); ++x)
            values << line[3 * ((x + dx) % image.width()) + index];
    }
    return values;
}

double grey(const uchar *pixel)
{
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0;
}

double brightness(const QImage &image, int x, int y)
{
    return grey(image.constScanLine(y) + 3 * x);
}

// The mean of f over every pixel.
double meanOver(const QImage &image, const std::function<double(const uchar *)> &f)
{
    // For an image without pixels the result is 0 / 0, not a number. Comparisons with that are
    // false, so the range checks on a mean fail when a texture is not loaded.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += f(image.constScanLine(y) + 3 * x);
    return sum / (double(image.width()) * image.height());
}

} // namespace

class TestTextures : public QObject
{
    Q_OBJECT

private slots:
    void committedTexturesAreTheGeneratorsOutput();
    void bundledTextureIsPlainRgbPng_data();
    void bundledTextureIsPlainRgbPng();
    void noiseIsClippedAtBothEnds();
    void noiseChannelsAndNeighboursAreUncorrelated_data();
    void noiseChannelsAndNeighboursAreUncorrelated();
    void lichenIsPaleNearlyGreyStone();
    void lichenHasDarkBlotchesNotNoise();
    void lichenTilesWithAFaintSeam_data();
    void lichenTilesWithAFaintSeam();
};

void TestTextures::committedTexturesAreTheGeneratorsOutput()
{
    QCOMPARE(filesDifferingFromGenerator(programs::texturesTool(), sourcePath(QStringLiteral("resources/textures")),
                                         {QStringLiteral("noise.png"), QStringLiteral("lichen.png")}),
             QStringList());
}

void TestTextures::bundledTextureIsPlainRgbPng_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("noise") << QStringLiteral(":/texture/noise.png");
    QTest::newRow("lichen") << QStringLiteral(":/texture/lichen.png");
}

// The PNG's own header, not what the reader makes of it: 512 × 512, 8 bits
// per channel, colour type 2 (RGB, no alpha), no interlacing.
void TestTextures::bundledTextureIsPlainRgbPng()
{
    QFETCH(QString, path);
    const QByteArray png = readFile(path);
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    // A PNG begins with 8 bytes of signature and 4 of chunk length, so the chunk's type stands at
    // 12 and its data at 16. Numbers in it are big-endian.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    const auto *header = reinterpret_cast<const uchar *>(png.constData()) + 16;
    QCOMPARE(qFromBigEndian<quint32>(header), 512u);
    QCOMPARE(qFromBigEndian<quint32>(header + 4), 512u);
    QCOMPARE(int(header[8]), 8);
    QCOMPARE(int(header[9]), 2);
    QCOMPARE(int(header[12]), 0);
    // An RGB file can still name a transparent colour in a chunk of its own, so the decoded image
    // is asked as well.
    QVERIFY(!QImage(path).hasAlphaChannel());
}

void TestTextures::noiseIsClippedAtBothEnds()
{
    const QImage noise = bundledImage(QStringLiteral(":/texture/noise.png"));
    // One counter per level, all channels together. Each value adds its part of the whole, so the
    // 256 shares sum to 1.
    QVector<double> share(256, 0.0);
    for (int y = 0; y < noise.height(); ++y)
        for (int i = 0; i < 3 * noise.width(); ++i)
            share[noise.constScanLine(y)[i]] += 1.0 / (3.0 * noise.width() * noise.height());
    QVERIFY2(std::abs(share[255] - 0.5) < 0.02, qPrintable(QString::number(share[255])));
    QVERIFY2(std::abs(share[0] - 0.25) < 0.02, qPrintable(QString::number(share[0])));
    // The rest spreads over every level between, none of them much favoured.
    const auto between = share.mid(1, 254);
    // About a quarter of the values is left for 254 levels, near 0.001 each. No level may be
    // empty, and none may reach ten times that average.
    QVERIFY(*std::min_element(between.cbegin(), between.cend()) > 0.0);
    QVERIFY(*std::max_element(between.cbegin(), between.cend()) < 0.01);
}

void TestTextures::noiseChannelsAndNeighboursAreUncorrelated_data()
{
    QTest::addColumn<int>("otherChannel");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("red and green") << 1 << 0 << 0;
    QTest::newRow("red and blue") << 2 << 0 << 0;
    QTest::newRow("red and the right neighbour's red") << 0 << 1 << 0;
    QTest::newRow("red and the lower neighbour's red") << 0 << 0 << 1;
    QTest::newRow("red and the diagonal neighbour's green") << 1 << 1 << 1;
}

void TestTextures::noiseChannelsAndNeighboursAreUncorrelated()
{
    QFETCH(int, otherChannel);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const QImage noise = bundledImage(QStringLiteral(":/texture/noise.png"));
    // With 512 * 512 pairs, chance alone moves the correlation of unrelated values by about 1 /
    // 512 = 0.002, so the limit of 0.01 leaves room for it and still catches a weak pattern.
    const double r = correlation(channel(noise, 0), channel(noise, otherChannel, dx, dy));
    QVERIFY2(std::abs(r) < 0.01, qPrintable(QString::number(r)));
}

void TestTextures::lichenIsPaleNearlyGreyStone()
{
    const QImage lichen = bundledImage(QStringLiteral(":/texture/lichen.png"));
    const double mean = meanOver(lichen, grey);
    QVERIFY2(std::abs(mean - 144) < 3, qPrintable(QString::number(mean)));
    // The distance between a pixel's strongest and weakest channel, which is 0 for pure grey.
    const double spread = meanOver(lichen, [](const uchar *pixel) {
        return double(std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]}));
    });
    QVERIFY2(spread < 6, qPrintable(QString::number(spread)));
    // Where there is colour at all, it is warm: red above blue.
    QVERIFY(meanOver(lichen, [](const uchar *pixel) { return double(pixel[0] - pixel[2]); }) > 0);
}

// Pale stone and dark lichen, in areas rather than pixel by pixel.
void TestTextures::lichenHasDarkBlotchesNotNoise()
{
    const QImage lichen = bundledImage(QStringLiteral(":/texture/lichen.png"));
    // The mean of ones and zeros is the share of pixels that pass the test.
    const auto shareWhere = [&](const std::function<bool(double)> &test) {
        return meanOver(lichen, [&](const uchar *pixel) { return test(grey(pixel)) ? 1.0 : 0.0; });
    };
    const double dark = shareWhere([](double value) { return value < 115; });
    const double pale = shareWhere([](double value) { return value > 160; });
    QVERIFY2(dark > 0.15 && dark < 0.45, qPrintable(QString::number(dark)));
    QVERIFY2(pale > 0.4, qPrintable(QString::number(pale)));
    // Neighbours in a blotch have similar values, which brings the correlation near 1. Noise with
    // the same shares of dark and pale would stay near 0.
    const double r = correlation(channel(lichen, 1), channel(lichen, 1, 1, 0));
    QVERIFY2(r > 0.6, qPrintable(QString::number(r)));
}

void TestTextures::lichenTilesWithAFaintSeam_data()
{
    QTest::addColumn<bool>("acrossColumns");
    QTest::newRow("right edge to left edge") << true;
    QTest::newRow("bottom edge to top edge") << false;
}

// The step from the last row or column to the first is no larger than an
// ordinary step between neighbours inside the image.
void TestTextures::lichenTilesWithAFaintSeam()
{
    QFETCH(bool, acrossColumns);
    const QImage lichen = bundledImage(QStringLiteral(":/texture/lichen.png"));
    const auto step = [&](int line, int along) {
        return acrossColumns ? std::abs(brightness(lichen, line, along) - brightness(lichen, (line + 1) % 512, along))
                             : std::abs(brightness(lichen, along, line) - brightness(lichen, along, (line + 1) % 512));
    };
    double seam = 0;
    double inner = 0;
    for (int along = 0; along < 512; ++along) {
        seam += step(511, along);
        for (int line = 0; line < 511; ++line)
            inner += step(line, along);
    }
    seam /= 512;
    // The seam has 512 steps and the inside 512 * 511, so both sums become means before they are
    // compared. If an inner step is 5 levels on average, the seam must stay below 6.
    inner /= 512 * 511;
    QVERIFY2(seam < 1.2 * inner, qPrintable(QStringLiteral("seam %1, inside %2").arg(seam).arg(inner)));
}

// QImage works without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestTextures)
#include "tst_textures.moc"
