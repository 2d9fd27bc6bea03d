/*
 * Runs the renderer on its own and checks how it treats its settings file, its log of failed
 * scenes, its clock and its framebuffer. A test usually prepares the stored mode, builds the
 * renderer, which reads that mode at once, and shows it through shownAt() so that OpenGL starts;
 * the picture then comes from grabFramebuffer(). A plain white frame stands for a scene that could
 * not be built. Settings and log lie in one folder that the tests share, so both files are removed
 * before and after each test.
 */
#include "render/qtvelmora.h"
#include "render/scenetable.h"
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/frames/landmarks.h"
#include "support/frames/testscenes.h"

#include <QElapsedTimer>
#include <QOpenGLShaderProgram>
#include <QtTest>

namespace {

bool shownAt(QtVelmora &renderer, const QSize &size)
{
    // The size is set before showing, so the first frame already has it.
    renderer.resize(size);
    renderer.show();
    return QTest::qWaitForWindowExposed(&renderer);
}

// What a scene that failed to build shows.
const QRgb white = qRgb(255, 255, 255);

// Keeps the clock's readings between two of its own: one started before
// the renderer's clock, one after it.
class ClockedVelmora : public QtVelmora
{
public:
    ClockedVelmora() : QtVelmora(nullptr) {}
    // Stays at -1 until the first paint, which fails the test's lower limit if nothing was ever
    // painted.
    qint64 lowerMs = -1;
    qint64 upperMs = -1;

protected:
    // beforeStart is the oldest of the three clocks and afterStart the youngest, so the renderer's
    // reading must lie between theirs.
    void initializeGL() override
    {
        beforeStart.start();
        QtVelmora::initializeGL();
        afterStart.start();
    }
    void paintGL() override
    {
        // The lower limit is read before painting and the upper after it, so the scene's own
        // reading falls in between. With clocks started at 0, 5 and 8 ms and a paint lasting from
        // 408 to 412, the limits are 400 and 412, and a reading at 410 gives 405.
        lowerMs = afterStart.elapsed();
        QtVelmora::paintGL();
        upperMs = beforeStart.elapsed();
    }

private:
    QElapsedTimer beforeStart;
    QElapsedTimer afterStart;
};

} // namespace

class TestQtVelmora : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsTheStoredMode_data();
    void readsTheStoredMode();
    void writingKeepsOtherKeysAndSections();
    void missingSceneLeavesAnEmptyLogAndAWhiteFrame_data();
    void missingSceneLeavesAnEmptyLogAndAWhiteFrame();
    void compilerLogIsWrittenAsUtf8AndOutlivesARecovery();
    void clockAdvancesHalfAUnitPerSecond();
    void sceneChangesKeepOneProgram();
    void sizeHintsFollowTheScreenResolution();
    void drawsAtTheFramebuffersDevicePixels();
};

// Called for each data row as well. remove() merely returns false when a file is not there, so a
// clean folder is fine.
void TestQtVelmora::init()
{
    QFile::remove(settingsFile(testFolder()));
    QFile::remove(logFile(testFolder()));
}

void TestQtVelmora::cleanup()
{
    init();
}

void TestQtVelmora::readsTheStoredMode_data()
{
    // Tells a missing file from an empty one, as both have empty contents but different results:
    // the default mode for the first, 0 for the second.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("mode");

    QTest::newRow("no file") << false << QByteArray() << DefaultMode;
    QTest::newRow("one key") << true << QByteArray("[General]\nMode=1\n") << 1;
    QTest::newRow("CR LF") << true << QByteArray("[General]\r\nMode=2\r\n") << 2;
    QTest::newRow("empty file") << true << QByteArray() << 0;
    QTest::newRow("section without Mode") << true << QByteArray("[General]\nOther=1\n") << 0;
    QTest::newRow("scene name") << true << "[General]\nMode=" + sceneName(1).toLatin1() + '\n' << 0;
    // The whole value must be a number; the leading 1 is not taken by itself.
    QTest::newRow("number with text") << true << QByteArray("[General]\nMode=1x\n") << 0;
    QTest::newRow("Mode in another section") << true << QByteArray("[Other]\nMode=1\n") << 0;
    QTest::newRow("byte-order mark") << true << QByteArray("\xef\xbb\xbf[General]\nMode=1\n") << 1;
    // Modes outside the scene table are kept as read, not clamped. It is the building of the scene
    // that fails on them.
    QTest::newRow("out of range") << true << QByteArray("[General]\nMode=5\n") << 5;
    QTest::newRow("negative") << true << QByteArray("[General]\nMode=-1\n") << -1;
    QTest::newRow("largest") << true << QByteArray("[General]\nMode=2147483647\n") << 2147483647;
    QTest::newRow("smallest") << true << QByteArray("[General]\nMode=-2147483648\n") << int(-2147483648LL);
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end.
    QTest::newRow("binary garbage") << true << QByteArray("\x00\xff\x13[\x80=\x01\n\xfe", 9) << 0;
}

void TestQtVelmora::readsTheStoredMode()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);

    if (exists)
        QVERIFY(writeFile(settingsFile(testFolder()), contents));
    QtVelmora renderer(nullptr);
    QCOMPARE(renderer.mode(), mode);
    // Reading the mode must not create the file.
    QCOMPARE(QFile::exists(settingsFile(testFolder())), exists);
}

void TestQtVelmora::writingKeepsOtherKeysAndSections()
{
    const QString path = settingsFile(testFolder());
    // Mode 7 names no scene, yet saving has to write it back unchanged, along with the key and the
    // section that the renderer knows nothing about.
    QVERIFY(writeFile(path, "[General]\nMode=7\nColour=blue\n\n[Window]\nWidth=3\n"));
    {
        // The inner block destroys the renderer, and any settings object it owns, before the file
        // is read back.
        QtVelmora renderer(nullptr);
        renderer.saveSettings();
    }
    QSettings settings(path, QSettings::IniFormat);
    // QSettings lists the keys of [General] without a prefix, whereas those of other sections
    // carry the section's name.
    QCOMPARE(settings.value(QStringLiteral("Mode")).toString(), QStringLiteral("7"));
    QCOMPARE(settings.value(QStringLiteral("Colour")).toString(), QStringLiteral("blue"));
    QCOMPARE(settings.value(QStringLiteral("Window/Width")).toInt(), 3);
    // The raw bytes are checked too, since QSettings would also accept other line ends or a quoted
    // number.
    const QByteArray written = readFile(path);
    QVERIFY(written.startsWith("[General]\n"));
    QVERIFY(written.contains("\nMode=7\n"));
}

void TestQtVelmora::missingSceneLeavesAnEmptyLogAndAWhiteFrame_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("past the table") << missingSceneMode;
    QTest::newRow("-1") << -1;
    QTest::newRow("largest") << 2147483647;
}

void TestQtVelmora::missingSceneLeavesAnEmptyLogAndAWhiteFrame()
{
    QFETCH(int, mode);
    const QString log = logFile(testFolder());
    // Old contents show that the log is emptied by the failure, and the check for existence below
    // shows that it is not simply deleted.
    QVERIFY(writeFile(log, "an older failure"));
    storeMode(testFolder(), mode);

    QtVelmora renderer(nullptr);
    QVERIFY(shownAt(renderer, QSize(64, 48)));
    QVERIFY(isPlain(renderer.grabFramebuffer(), white));
    QVERIFY(QFile::exists(log));
    QCOMPARE(readFile(log), QByteArray());
    QCOMPARE(renderer.mode(), mode);
}

void TestQtVelmora::compilerLogIsWrittenAsUtf8AndOutlivesARecovery()
{
    const QString log = logFile(testFolder());
    storeMode(testFolder(), failingSceneMode);

    QtVelmora renderer(nullptr);
    QVERIFY(shownAt(renderer, QSize(64, 48)));
    QVERIFY(isPlain(renderer.grabFramebuffer(), white));

    const QByteArray written = readFile(log);
    const QString text = QString::fromUtf8(written);
    QVERIFY2(text.contains(QStringLiteral("Gef")), written.constData());
    // Holds only if the log has characters beyond ASCII: an ä is one character but two bytes in
    // UTF-8.
    QVERIFY(written.size() > text.size());
    // Bytes that are not valid UTF-8 would be decoded to replacement characters and come back
    // different.
    QCOMPARE(text.toUtf8(), written);

    // A scene that builds must draw again, but it leaves the log of the earlier failure alone.
    renderer.setMode(DefaultMode);
    QVERIFY(!isPlain(renderer.grabFramebuffer(), white));
    QCOMPARE(readFile(log), written);
}

void TestQtVelmora::clockAdvancesHalfAUnitPerSecond()
{
    storeMode(testFolder(), clockSceneMode);
    ClockedVelmora renderer;
    QVERIFY(shownAt(renderer, QSize(32, 32)));
    QTest::qWait(400);

    // Grabbing paints a new frame, so the limits kept by paintGL() belong to the very frame whose
    // pixel is read.
    const QImage frame = renderer.grabFramebuffer();
    const QRgb pixel = frame.pixel(16, 16);
    // The scene spreads its milliseconds over the colour channels, red lowest. Red 144 and green 1
    // make 144 + 256 = 400 ms.
    const qint64 ms = qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel);
    QVERIFY2(renderer.lowerMs >= 400, qPrintable(QString::number(renderer.lowerMs)));
    QVERIFY2(ms >= renderer.lowerMs && ms <= renderer.upperMs,
             qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(ms).arg(renderer.lowerMs).arg(renderer.upperMs)));
}

void TestQtVelmora::sceneChangesKeepOneProgram()
{
    // Built and failed scenes alternate; the sanitizer build also checks that
    // nothing else they make is left behind.
    QtVelmora renderer(nullptr);
    QVERIFY(shownAt(renderer, QSize(32, 32)));
    for (int change = 0; change < 100; ++change) {
        // Odd changes select the scene that builds. The last change is number 99, so one program
        // must remain and the final frame must not be white.
        renderer.setMode(change % 2 ? clockSceneMode : missingSceneMode);
        // Forces a paint after each change, so every scene is really used before the next replaces
        // it.
        renderer.grabFramebuffer();
    }
    QCOMPARE(renderer.findChildren<QOpenGLShaderProgram *>().size(), 1);
    QVERIFY(!isPlain(renderer.grabFramebuffer(), white));
}

void TestQtVelmora::sizeHintsFollowTheScreenResolution()
{
    QtVelmora renderer(nullptr);
    const int dpiX = renderer.logicalDpiX();
    const int dpiY = renderer.logicalDpiY();
    QCOMPARE(renderer.minimumSizeHint(), QSize(dpiX * 3 / 2, dpiY));
    // The division comes before the doubling, so the hint is exactly twice the minimum. At 97 dpi,
    // 97 * 3 / 2 is 145 and the width 290, not 291.
    QCOMPARE(renderer.sizeHint(), QSize(dpiX * 3 / 2 * 2, dpiY * 2));
    // The fixed sizes hold only at 96 dpi; elsewhere the formulas above are the whole check.
    if (dpiX == 96 && dpiY == 96) {
        QCOMPARE(renderer.minimumSizeHint(), QSize(144, 96));
        QCOMPARE(renderer.sizeHint(), QSize(288, 192));
    }
    QCOMPARE(renderer.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(renderer.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

// Also run with Qt scaling the screen (QT_SCALE_FACTOR, see the test list):
// the scene is computed for the framebuffer's device pixels, not the
// widget's logical ones, so Sunset's sun stays on the centre line.
void TestQtVelmora::drawsAtTheFramebuffersDevicePixels()
{
    storeMode(testFolder(), 2);
    QtVelmora renderer(nullptr);
    QVERIFY(shownAt(renderer, QSize(160, 90)));
    const QImage frame = renderer.grabFramebuffer();
    // At a ratio of 1.5 the 160 by 90 widget must give a frame of 240 by 135.
    QCOMPARE(frame.size(), QSize(160, 90) * renderer.devicePixelRatioF());
    const QPointF sun = sunsetSunCentre(frame);
    QVERIFY2(qAbs(sun.x() - frame.width() / 2.0) <= 1.0, qPrintable(QString::number(sun.x())));
    // The sun stands above the middle by 0.025 of the width: in a frame of 160 by 90 its centre is
    // at 45 - 4 = 41, and at twice the scale at 90 - 8 = 82.
    QVERIFY2(qAbs(sun.y() - (frame.height() / 2.0 - 0.025 * frame.width())) <= 1.5, qPrintable(QString::number(sun.y())));
}

QTEST_MAIN(TestQtVelmora)
#include "tst_qtvelmora.moc"
