/*
 * Draws the aurora scene offscreen at fixed sizes and times and measures the pictures: where the
 * horizon lies, how the curtains are coloured, when the motion repeats and how far the view turns
 * with the aspect. The picture tests share one scene and read the frames through helpers that
 * count rows from the bottom. The star hash is tested apart: its code is cut from the shader
 * source, wrapped in a small program, run through OpenGL and compared with the same arithmetic in
 * C++. The last test puts a texture on the shared scene and leaves it there.
 */
#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/frames/glcontext.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <cmath>

namespace {

const int aurora = 0;
const QSize frameSize(480, 270);

// Rows are counted from the bottom edge, as gl_FragCoord counts them.
QRgb pixelAt(const QImage &image, int x, int row)
{
    // QImage counts rows from the top, so the row is flipped: in a frame 270 high, row 0 is y 269
    // and row 99 is y 170.
    return image.pixel(x, image.height() - 1 - row);
}

int greenAt(const QImage &image, int x, int row)
{
    return qGreen(pixelAt(image, x, row));
}

// How well the rows below `split` repeat the rows from `split` up, flipped.
double mirrorCorrelation(const QImage &image, int split, int depth)
{
    QVector<double> sky;
    QVector<double> water;
    // Pairs move away from the split on both sides: row split with split - 1, then split + 1 with
    // split - 2. The caller must leave at least `depth` rows on either side.
    for (int k = 0; k < depth; ++k)
        for (int x = 0; x < image.width(); ++x) {
            sky << greenAt(image, x, split + k);
            water << greenAt(image, x, split - 1 - k);
        }
    return correlation(sky, water);
}

double meanGreen(const QImage &image, int fromRow, int toRow)
{
    // `toRow` is exclusive and must be greater than `fromRow`, as an empty range would divide by
    // zero.
    double sum = 0;
    for (int row = fromRow; row < toRow; ++row)
        for (int x = 0; x < image.width(); ++x)
            sum += greenAt(image, x, row);
    return sum / ((toRow - fromRow) * image.width());
}

// The horizontal offset at which the middle of `narrow` best matches `wide`
// (same height), over the sky above the horizon.
int bestOffset(const QImage &narrow, const QImage &wide)
{
    // The patch compared is 120 columns wide, so `narrow` needs at least that width. At 200 wide
    // it covers columns 40 to 159, and against a frame 480 wide the offsets run from 0 to 320.
    const int middle = narrow.width() / 2;
    const int rows = narrow.height();
    int best = 0;
    // Lower than any correlation can be, so the first offset is taken as a start. On a tie the
    // smaller offset stays.
    double bestCorrelation = -2;
    for (int offset = 0; offset + middle + 60 <= wide.width(); ++offset) {
        QVector<double> a;
        QVector<double> b;
        for (int row = rows * 35 / 100; row < rows * 80 / 100; ++row)
            for (int x = middle - 60; x < middle + 60; ++x) {
                a << greenAt(narrow, x, row);
                b << greenAt(wide, x + offset, row);
            }
        const double c = correlation(a, b);
        if (c > bestCorrelation) {
            bestCorrelation = c;
            best = offset;
        }
    }
    return best;
}

// The star hash written out from its definition, for comparison with the
// scene's own.
std::array<quint32, 2> expectedStarBits(qint32 x, qint32 y, qint32 z)
{
    // A negative coordinate wraps modulo 2^32, so -1 becomes 4294967295. From here on everything
    // is unsigned, where overflow is defined and wraps just as the shader's uint does.
    const quint32 ux = quint32(x);
    const quint32 uy = quint32(y);
    const quint32 uz = quint32(z);
    const quint32 a = 374761393u * ux + uy + uz;
    const quint32 b = 1103515245u * uy + ux + uz;
    const quint32 c = 668265263u * uz + ux + uy;
    const quint32 first = b * (c ^ (a >> 3));
    const quint32 second = c * (a ^ (b >> 3));
    // Folds the upper 16 bits of each word into its lower 16, leaving the upper ones as they are.
    // The cell 0, 0, 0 gives zero for both words.
    return {first ^ (first >> 16), second ^ (second >> 16)};
}

// The scene's star hash in a probe that writes the two words it uses for a
// cell, as four bytes each: the first word in the left pixel, the second
// in the right one.
QByteArray starHashProbe()
{
    const QByteArray source = readFile(sceneFragmentPath(aurora));
    // The slice keeps the begin marker, which is a comment to GLSL too, and stops before the end
    // marker. A missing marker gives -1, and the empty result then fails the caller's check.
    const int from = source.indexOf("// -- star hash begin --");
    const int to = source.indexOf("// -- star hash end --");
    if (from < 0 || to < from)
        return QByteArray();
    // The version line has to come first in a shader. Pixel centres lie at x 0.5 and 1.5, so
    // comparing with 1.0 tells the two pixels apart. Each byte divided by 255 comes back unchanged
    // from an 8-bit channel, lowest byte in red: 0x11223344 is stored as 0x44, 0x33, 0x22, 0x11.
    return "#version 130\n"
           "uniform vec3 cell;\n"
        + source.mid(from, to - from)
        + "void main()\n"
          "{\n"
          "    uvec3 bits = starBits(cell);\n"
          "    uint word = gl_FragCoord.x < 1.0 ? bits.x : bits.y;\n"
          "    gl_FragColor = vec4(uvec4(word, word >> 8u, word >> 16u, word >> 24u) & 255u) / 255.0;\n"
          "}\n";
}

} // namespace

class TestAurora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void starHashMatchesItsDefinition_data();
    void starHashMatchesItsDefinition();
    void waterMirrorsTheSkyDimmerBelowTheHorizon_data();
    void waterMirrorsTheSkyDimmerBelowTheHorizon();
    void curtainsAreGreenAtTheirLowerEdge_data();
    void curtainsAreGreenAtTheirLowerEdge();
    void auroraRepeatsAfterItsPeriod();
    void baseYawFollowsTheAspect_data();
    void baseYawFollowsTheAspect();
    void textureHasNoEffect();

private:
    // Shared by the picture tests. QTEST_MAIN creates the application before the test object, so
    // Qt's GUI side is up when this is constructed.
    QvOffscreenScene scene{aurora};
};

void TestAurora::initTestCase()
{
    // A failure here makes Qt Test skip all the other tests, so they can rely on a scene that was
    // built.
    QVERIFY2(scene.isBuilt(), qPrintable(scene.log()));
}

void TestAurora::starHashMatchesItsDefinition_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("z");

    QTest::newRow("origin") << 0 << 0 << 0;
    QTest::newRow("ones") << 1 << 1 << 1;
    QTest::newRow("x below zero") << -1 << 0 << 0;
    QTest::newRow("y below zero") << 0 << -1 << 0;
    QTest::newRow("z below zero") << 0 << 0 << -1;
    QTest::newRow("mixed") << 17 << -42 << 305;
    QTest::newRow("all below zero") << -512 << -3 << -77;
    QTest::newRow("wide window") << 2535 << -2535 << 1200;
    // The cell reaches the shader as floats, which hold whole numbers exactly up to 2^24 =
    // 16777216. Beyond that, rounding would change the cell before it is hashed.
    QTest::newRow("largest exact floats") << 16777215 << -16777216 << 8388608;
}

void TestAurora::starHashMatchesItsDefinition()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, z);

    const QByteArray probe = starHashProbe();
    QVERIFY(!probe.isEmpty());
    const CurrentContext context;
    QVERIFY(context.isCurrent());
    quint32 words[2] = {};
    {
        // The inner scope destroys the program and the framebuffer while the context is still
        // alive.
        QOpenGLShaderProgram program;
        QVERIFY(program.addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/vertex.glsl")));
        QVERIFY2(program.addShaderFromSourceCode(QOpenGLShader::Fragment, probe), qPrintable(program.log()));
        QVERIFY2(program.link(), qPrintable(program.log()));
        QOpenGLFramebufferObject target(2, 1);
        target.bind();
        glViewport(0, 0, 2, 1);
        program.bind();
        program.setUniformValue("cell", QVector3D(x, y, z));
        glRectf(-1, -1, 1, 1);
        // Has to come before release(), since it reads from the bound framebuffer. Two pixels of
        // four bytes fill the two words exactly.
        glReadPixels(0, 0, 2, 1, GL_RGBA, GL_UNSIGNED_BYTE, words);
        target.release();
    }

    const std::array<quint32, 2> expected = expectedStarBits(x, y, z);
    // The bytes arrive lowest first, so they are read as little-endian whatever the machine's own
    // order.
    QCOMPARE(qFromLittleEndian(words[0]), expected[0]);
    QCOMPARE(qFromLittleEndian(words[1]), expected[1]);
}

void TestAurora::waterMirrorsTheSkyDimmerBelowTheHorizon_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("time");

    QTest::newRow("16:9") << frameSize << 0.0f;
    QTest::newRow("4:3 later") << QSize(320, 240) << 50.0f;
    QTest::newRow("portrait") << QSize(200, 300) << 90.0f;
}

void TestAurora::waterMirrorsTheSkyDimmerBelowTheHorizon()
{
    QFETCH(QSize, size);
    QFETCH(float, time);

    const QImage frame = scene.render(size, time);
    const int height = size.height();
    int horizon = 0;
    double best = -2;
    // Tries each row in the second quarter from the bottom as the waterline and keeps the one with
    // the best mirror image. At height 270 these are rows 67 to 134, each compared over a depth of
    // 16 rows.
    for (int split = height / 4; split < height / 2; ++split) {
        const double c = mirrorCorrelation(frame, split, height / 16);
        if (c > best) {
            best = c;
            horizon = split;
        }
    }
    // At height 270 the expected line is 99.9, so a split of 99 or 100 passes.
    QVERIFY2(qAbs(horizon - 0.37 * height) <= 1.0, qPrintable(QString::number(horizon)));
    QVERIFY2(best > 0.8, qPrintable(QString::number(best)));
    const double water = meanGreen(frame, 0, horizon);
    // Takes as many sky rows as there are water rows. As the horizon is below half the height, the
    // range stays inside the picture.
    const double sky = meanGreen(frame, horizon, 2 * horizon);
    QVERIFY2(water < 0.75 * sky, qPrintable(QStringLiteral("%1 %2").arg(water).arg(sky)));
}

void TestAurora::curtainsAreGreenAtTheirLowerEdge_data()
{
    QTest::addColumn<float>("time");
    QTest::newRow("start") << 0.0f;
    QTest::newRow("later") << 50.0f;
}

// Per column, the brightest green of the sky is a curtain's lower edge; a
// little higher the same curtain has turned toward blue.
void TestAurora::curtainsAreGreenAtTheirLowerEdge()
{
    QFETCH(float, time);

    const QImage frame = scene.render(frameSize, time);
    const int rise = 20;
    int curtains = 0;
    int green = 0;
    int stillBright = 0;
    int bluer = 0;
    for (int x = 0; x < frame.width(); ++x) {
        const int horizon = frame.height() * 37 / 100;
        int edge = horizon;
        // Stops `rise` rows short of the top so that edge + rise is still a row of the picture. Of
        // equally bright rows the lowest is kept.
        for (int row = horizon; row < frame.height() - rise; ++row)
            if (greenAt(frame, x, row) > greenAt(frame, x, edge))
                edge = row;
        const QRgb low = pixelAt(frame, x, edge);
        const QRgb high = pixelAt(frame, x, edge + rise);
        // A column whose brightest green is under 100 shows no clear curtain and is left out of
        // the counts.
        if (qGreen(low) < 100)
            continue;
        ++curtains;
        green += qGreen(low) > qBlue(low) && qGreen(low) > 2 * qRed(low);
        // Above a curtain that has faded to half or less the hue says little. The condition also
        // keeps the divisor below from being zero, because the lower green is at least 100.
        if (2 * qGreen(high) > qGreen(low)) {
            ++stillBright;
            bluer += double(qBlue(high)) / qGreen(high) > double(qBlue(low)) / qGreen(low);
        }
    }
    QVERIFY2(curtains > frame.width() / 4, qPrintable(QString::number(curtains)));
    QVERIFY2(green > 0.75 * curtains, qPrintable(QStringLiteral("%1 of %2").arg(green).arg(curtains)));
    // Fails as well when no column stayed bright, since 0 is not greater than 0.
    QVERIFY2(bluer > 0.9 * stillBright, qPrintable(QStringLiteral("%1 of %2").arg(bluer).arg(stillBright)));
}

// The sway has a different period, so the frames compared share their sway:
// sin(0.05 t) is the same at all three times.
void TestAurora::auroraRepeatsAfterItsPeriod()
{
    // The angle 0.05 t is 2π/3 here, 7π/3 one period later and π/3 at `sameSway`; the sine of each
    // is about 0.866.
    const float start = float(40 * M_PI / 3);
    const float period = float(2 * M_PI / 0.06);
    const float sameSway = float(20 * M_PI / 3);
    const QImage first = scene.render(frameSize, start);

    // A pixel may sit right on a star's edge, where rounding decides.
    const double repeated = difference(first, scene.render(frameSize, start + period), 2).changedShare;
    QVERIFY2(repeated <= 0.001, qPrintable(QString::number(repeated)));
    // The counterpart to the check above: a scene that stood still would repeat too. These two
    // times are a fifth of a period apart.
    const double moved = difference(first, scene.render(frameSize, sameSway)).mean;
    QVERIFY2(moved > 10.0, qPrintable(QString::number(moved)));
}

void TestAurora::baseYawFollowsTheAspect_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("4:3") << 360;
    QTest::newRow("1:1") << 270;
    QTest::newRow("portrait") << 200;
}

// At equal heights the frames share their scale, so a narrower frame shows
// the wide one's picture shifted by its centre and by the change of yaw.
void TestAurora::baseYawFollowsTheAspect()
{
    QFETCH(int, width);

    const int height = frameSize.height();
    const QImage wide = scene.render(frameSize, 0.0f);
    const QImage narrow = scene.render(QSize(width, height), 0.0f);
    // For 360 by 270 the aspects differ by 0.444, so the yaw changes by 0.0444. The shift is 60
    // from the centres plus 351 * tan(0.0444) = 15.6, together 75.6, and offsets 75 to 77 pass.
    // The casts keep the aspects from being cut to whole numbers.
    const double yawChange = 0.1 * (double(frameSize.width()) / height - double(width) / height);
    const double expected = (frameSize.width() - width) / 2.0 + 1.3 * height * std::tan(yawChange);
    const int offset = bestOffset(narrow, wide);
    QVERIFY2(qAbs(offset - expected) <= 1.5, qPrintable(QStringLiteral("%1, expected %2").arg(offset).arg(expected)));
}

void TestAurora::textureHasNoEffect()
{
    const QImage before = scene.render(frameSize, 3.0f);
    QImage black(8, 8, QImage::Format_RGB32);
    black.fill(Qt::black);
    scene.setTexture(black);
    // Compares the pictures exactly, so a single differing pixel fails. Both are drawn at the same
    // time to rule out motion.
    QCOMPARE(scene.render(frameSize, 3.0f), before);
}

QTEST_MAIN(TestAurora)
#include "tst_aurora.moc"
