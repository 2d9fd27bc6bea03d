/*
 * Checks the committed icon files against the generator that draws them, against Qt's own ICO
 * reader and against each other. One test also reads the ICO directory by hand, because the image
 * reader doesn't tell how a picture is stored. No window is opened.
 */
#include "support/files/files.h"
#include "support/files/generatedfiles.h"
#include "support/files/programs.h"

#include <QImageReader>
#include <QtEndian>
#include <QtTest>

namespace {

const QString windowsIcon = QStringLiteral("resources/velmora.ico");
const QString largestIcon = QStringLiteral("resources/icons/velmora-256.png");

} // namespace

class TestIcon : public QObject
{
    Q_OBJECT

private slots:
    void committedIconIsTheGeneratorsOutput();
    void iconFileHoldsSixSizes();
    void largestIconIsStoredAsPng();
    void windowIconIsBundled();
};

// The generator antialiases in floating point, which another processor may
// round a level apart.
void TestIcon::committedIconIsTheGeneratorsOutput()
{
    // The result lists the pictures that differ, so comparing with an empty list makes a failure
    // name them.
    QCOMPARE(picturesDifferingFromGenerator(programs::iconTool(), sourcePath(QString()),
                                            {windowsIcon, largestIcon, QStringLiteral("resources/icons/velmora-48.png"),
                                             QStringLiteral("resources/icons/velmora-16.png")},
                                            1),
             QStringList());
}

// Read back by an independent reader: every size is a square picture with
// transparent corners around an opaque screen.
void TestIcon::iconFileHoldsSixSizes()
{
    QImageReader reader(sourcePath(windowsIcon), "ico");
    QCOMPARE(reader.imageCount(), 6);
    QList<int> sizes;
    // The reader starts at the first picture, so it is read before the first jump.
    do {
        const QImage image = reader.read();
        QCOMPARE(image.width(), image.height());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        sizes << image.width();
    } while (reader.jumpToNextImage());
    // The order counts too: the largest picture comes first, and the next test relies on that.
    QCOMPARE(sizes, QList<int>({256, 128, 64, 48, 32, 16}));
}

void TestIcon::largestIconIsStoredAsPng()
{
    const QByteArray icon = readFile(sourcePath(windowsIcon));
    // A 6-byte header and one 16-byte directory entry must be there before the entry is read.
    QVERIFY(icon.size() > 6 + 16);
    // The first directory entry: width and height 0 mean 256, then 32 bits.
    const auto *entry = reinterpret_cast<const uchar *>(icon.constData()) + 6;
    QCOMPARE(int(entry[0]), 0);
    QCOMPARE(int(entry[1]), 0);
    QCOMPARE(qFromLittleEndian<quint16>(entry + 6), quint16(32));
    // Bytes 8 to 11 of the entry hold the picture's length and bytes 12 to 15 its offset from the
    // start of the file.
    const QByteArray stored = icon.mid(qFromLittleEndian<quint32>(entry + 12), qFromLittleEndian<quint32>(entry + 8));
    QCOMPARE(stored, readFile(sourcePath(largestIcon)));
}

void TestIcon::windowIconIsBundled()
{
    const QImage icon(QStringLiteral(":/icon/velmora.png"));
    QCOMPARE(icon.size(), QSize(256, 256));
    QVERIFY(icon.hasAlphaChannel());
    // The bundled copy must have the same pixels as the file in the source tree.
    QCOMPARE(icon, QImage(sourcePath(largestIcon)));
}

QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
