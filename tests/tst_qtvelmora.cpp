/*
 * Tests the renderer QtVelmora and the rectangle it draws with, from stored settings to finished
 * pixels. The renderer tests write Velmora.ini beside the executable, construct a renderer that
 * reads its mode from there, then grab a frame or read Velmora.log back. Small subclasses expose
 * what the public interface does not: ClockedVelmora brackets the renderer's clock, and
 * RectangleProbe reads the rectangle's buffers. The rectangle tests need no widget and run in an
 * OpenGL context of their own. The two files are shared by the tests, so init and cleanup remove
 * them around each one.
 */
#include "render/qtvelmora.h"
#include "render/qvgeometryrectangle.h"

#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QtTest>

namespace {

QString besideTest(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// Opening with WriteOnly empties an existing file, and the QFile destructor closes it, so the
// bytes are written out on return. If the open fails, QVERIFY records the failure and leaves only
// this helper, not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened and an empty file both give an empty array, so a test that must
// tell them apart also checks that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mask drops alpha, so only the colour counts. A null image skips both loops and is reported
// as not white.
bool isPlainWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff)
                return false;
    return !image.isNull();
}

// Keeps the clock's readings between two of its own: one started before
// the renderer's clock, one after it.
class ClockedVelmora : public QtVelmora
{
public:
    ClockedVelmora() : QtVelmora(nullptr) {}
    qint64 lowerMs = -1;
    qint64 upperMs = -1;

protected:
    void initializeGL() override
    {
        // The order makes the bracket: the renderer's clock starts inside the base call, after
        // beforeStart and before afterStart.
        beforeStart.start();
        QtVelmora::initializeGL();
        afterStart.start();
    }
    void paintGL() override
    {
        // The later clock is read before painting and the earlier one after it, so the renderer's
        // time lies between them. With starts at 0, 2 and 5 ms and readings at 405, 406 and 410
        // ms, the values are 400, 404 and 410.
        lowerMs = afterStart.elapsed();
        QtVelmora::paintGL();
        upperMs = beforeStart.elapsed();
    }

private:
    QElapsedTimer beforeStart;
    QElapsedTimer afterStart;
};

// Deriving gives access to the buffers and the index count of QvGeometryRectangle. The buffer
// readers need a current OpenGL context and an initialized rectangle.
class RectangleProbe : public QvGeometryRectangle
{
public:
    RectangleProbe() : QvGeometryRectangle(nullptr) {}
    QByteArray contents(QOpenGLBuffer *buffer) const
    {
        // QOpenGLBuffer asks OpenGL about the bound buffer, so both size() and read() need the
        // bind first.
        buffer->bind();
        QByteArray bytes(buffer->size(), '\0');
        buffer->read(0, bytes.data(), bytes.size());
        buffer->release();
        return bytes;
    }
    QByteArray positions() const { return contents(vertexBuffer); }
    QByteArray texCoords() const { return contents(texCoordBuffer); }
    QByteArray indices() const { return contents(indexBuffer); }
    int count() const { return indexCount; }
};

// An OpenGL context of the test's own, current while the object lives.
class CurrentContext
{
public:
    CurrentContext()
    {
        surface.create();
        // makeCurrent is tried only if the context could be created. A failure of either leaves
        // isCurrent() false, which the tests check before any OpenGL call.
        current = context.create() && context.makeCurrent(&surface);
    }
    ~CurrentContext() { context.doneCurrent(); }
    bool isCurrent() const { return current; }

private:
    // Members are destroyed in reverse order, so the surface, declared first, outlives the context
    // that uses it.
    QOffscreenSurface surface;
    QOpenGLContext context;
    bool current = false;
};

// Taking the array by reference keeps its length; a pointer parameter would make sizeof give the
// size of the pointer. Eight doubles yield 64 bytes.
template <typename T, std::size_t N>
QByteArray bytesOf(const T (&values)[N])
{
    return QByteArray(reinterpret_cast<const char *>(values), int(sizeof values));
}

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
    void rectangleBuffersHoldTheTables();
    void rectangleCoversEveryPixelOnce();
};

// Qt Test runs init before each test function and each data row, and cleanup after it, so no row
// sees the settings or log of another.
void TestQtVelmora::init()
{
    QFile::remove(besideTest(QStringLiteral("Velmora.ini")));
    QFile::remove(besideTest(QStringLiteral("Velmora.log")));
}

void TestQtVelmora::cleanup()
{
    init();
}

void TestQtVelmora::readsTheStoredMode_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("mode");

    // A missing file gives mode 2, whereas a file without a usable Mode under [General] gives 0.
    QTest::newRow("no file") << false << QByteArray() << 2;
    QTest::newRow("Dawn") << true << QByteArray("[General]\nMode=1\n") << 1;
    QTest::newRow("CR LF") << true << QByteArray("[General]\r\nMode=2\r\n") << 2;
    QTest::newRow("empty file") << true << QByteArray() << 0;
    QTest::newRow("section without Mode") << true << QByteArray("[General]\nOther=1\n") << 0;
    QTest::newRow("not a number") << true << QByteArray("[General]\nMode=Sunset\n") << 0;
    QTest::newRow("number with text") << true << QByteArray("[General]\nMode=1x\n") << 0;
    QTest::newRow("Mode in another section") << true << QByteArray("[Other]\nMode=1\n") << 0;
    QTest::newRow("byte-order mark") << true << QByteArray("\xef\xbb\xbf[General]\nMode=1\n") << 1;
    // Numbers that fit an int are kept as they stand, even where no scene exists for them; nothing
    // is clamped.
    QTest::newRow("out of range") << true << QByteArray("[General]\nMode=5\n") << 5;
    QTest::newRow("negative") << true << QByteArray("[General]\nMode=-1\n") << -1;
    QTest::newRow("largest") << true << QByteArray("[General]\nMode=2147483647\n") << 2147483647;
    // 2147483648 does not fit an int, so the value is formed as a long long and then narrowed.
    QTest::newRow("smallest") << true << QByteArray("[General]\nMode=-2147483648\n") << int(-2147483648LL);
    // The length of 9 is given because the first byte is NUL; without it the array would come out
    // empty.
    QTest::newRow("binary garbage") << true << QByteArray("\x00\xff\x13[\x80=\x01\n\xfe", 9) << 0;
}

void TestQtVelmora::readsTheStoredMode()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);

    if (exists)
        writeFile(besideTest(QStringLiteral("Velmora.ini")), contents);
    QtVelmora renderer(nullptr);
    QCOMPARE(renderer.mode(), mode);
    // Constructing a renderer must neither create the settings file nor remove it.
    QCOMPARE(QFile::exists(besideTest(QStringLiteral("Velmora.ini"))), exists);
}

void TestQtVelmora::writingKeepsOtherKeysAndSections()
{
    const QString path = besideTest(QStringLiteral("Velmora.ini"));
    writeFile(path, "[General]\nMode=7\nColour=blue\n\n[Window]\nWidth=3\n");
    {
        // The inner block destroys the renderer before the file is read back.
        QtVelmora renderer(nullptr);
        renderer.saveSettings();
    }
    QSettings settings(path, QSettings::IniFormat);
    // QSettings reads the keys of [General] without a group prefix, while other sections need
    // theirs, as in Window/Width.
    QCOMPARE(settings.value(QStringLiteral("Mode")).toString(), QStringLiteral("7"));
    QCOMPARE(settings.value(QStringLiteral("Colour")).toString(), QStringLiteral("blue"));
    QCOMPARE(settings.value(QStringLiteral("Window/Width")).toInt(), 3);
    const QByteArray written = readFile(path);
    // The raw bytes are checked as well, since QSettings would also accept other line ends or
    // spacing around the equals sign.
    QVERIFY(written.startsWith("[General]\n"));
    QVERIFY(written.contains("\nMode=7\n"));
}

void TestQtVelmora::missingSceneLeavesAnEmptyLogAndAWhiteFrame_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
    QTest::newRow("largest") << 2147483647;
}

void TestQtVelmora::missingSceneLeavesAnEmptyLogAndAWhiteFrame()
{
    QFETCH(int, mode);
    const QString log = besideTest(QStringLiteral("Velmora.log"));
    // The old text must be gone afterwards: loading a mode without a scene empties the log even
    // though there is no message to write.
    writeFile(log, "an older failure");
    writeFile(besideTest(QStringLiteral("Velmora.ini")), QStringLiteral("[General]\nMode=%1\n").arg(mode).toLatin1());

    QtVelmora renderer(nullptr);
    renderer.resize(64, 48);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));
    QVERIFY(isPlainWhite(renderer.grabFramebuffer()));
    QVERIFY(QFile::exists(log));
    QCOMPARE(readFile(log), QByteArray());
    // The failed load must not replace the stored mode with another one.
    QCOMPARE(renderer.mode(), mode);
}

void TestQtVelmora::compilerLogIsWrittenAsUtf8AndOutlivesARecovery()
{
    const QString log = besideTest(QStringLiteral("Velmora.log"));
    writeFile(besideTest(QStringLiteral("Velmora.ini")), "[General]\nMode=7\n");

    QtVelmora renderer(nullptr);
    renderer.resize(64, 48);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));
    QVERIFY(isPlainWhite(renderer.grabFramebuffer()));

    const QByteArray written = readFile(log);
    const QString text = QString::fromUtf8(written);
    QVERIFY2(text.contains(QStringLiteral("Gef")), written.constData());
    // UTF-8 needs more bytes than QString has code units only when the text goes beyond ASCII: "ü"
    // is two bytes but one unit.
    QVERIFY(written.size() > text.size());
    // Invalid UTF-8 would have been replaced while decoding and would not encode back to the same
    // bytes.
    QCOMPARE(text.toUtf8(), written);

    // Changing to a scene that builds brings the picture back but leaves the earlier message in
    // the log.
    renderer.setMode(2);
    QVERIFY(!isPlainWhite(renderer.grabFramebuffer()));
    QCOMPARE(readFile(log), written);
}

void TestQtVelmora::clockAdvancesHalfAUnitPerSecond()
{
    writeFile(besideTest(QStringLiteral("Velmora.ini")), "[General]\nMode=8\n");
    ClockedVelmora renderer;
    renderer.resize(32, 32);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));
    QTest::qWait(400);

    // grabFramebuffer paints a new frame, which also refreshes lowerMs and upperMs. No events are
    // processed after it, so the bounds belong to exactly this frame.
    const QImage frame = renderer.grabFramebuffer();
    const QRgb pixel = frame.pixel(16, 16);
    // The pixel carries milliseconds in base 256 with red as the lowest digit: 1000 ms is red 232
    // and green 3, since 232 + 256 * 3 = 1000.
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
    renderer.resize(32, 32);
    renderer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&renderer));
    for (int change = 0; change < 100; ++change) {
        // Even changes select 5, which has no scene, and odd ones 8. The last change is number 99,
        // so the loop ends on a scene that draws.
        renderer.setMode(change % 2 ? 8 : 5);
        renderer.grabFramebuffer();
    }
    // Programs are counted as children of the renderer, so one left over from an earlier change
    // would raise the count.
    QCOMPARE(renderer.findChildren<QOpenGLShaderProgram *>().size(), 1);
    QVERIFY(!isPlainWhite(renderer.grabFramebuffer()));
}

void TestQtVelmora::sizeHintsFollowTheScreenResolution()
{
    QtVelmora renderer(nullptr);
    const int dpiX = renderer.logicalDpiX();
    const int dpiY = renderer.logicalDpiY();
    QCOMPARE(renderer.minimumSizeHint(), QSize(dpiX * 3 / 2, dpiY));
    // The order of the integer arithmetic matters: at 97 dpi, 97 * 3 / 2 is 145 and twice that is
    // 290, not 291.
    QCOMPARE(renderer.sizeHint(), QSize(dpiX * 3 / 2 * 2, dpiY * 2));
    if (dpiX == 96 && dpiY == 96) {
        QCOMPARE(renderer.minimumSizeHint(), QSize(144, 96));
        QCOMPARE(renderer.sizeHint(), QSize(288, 192));
    }
    QCOMPARE(renderer.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(renderer.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestQtVelmora::rectangleBuffersHoldTheTables()
{
    const CurrentContext context;
    QVERIFY(context.isCurrent());
    {
        // The inner block destroys the rectangle while the context is still current.
        RectangleProbe rectangle;
        QCOMPARE(rectangle.count(), 0);
        rectangle.initialize();

        // Corners run lower left, upper left, lower right, upper right. The texture's second
        // coordinate runs the other way, from 1 at the bottom to 0 at the top. The comparison is
        // by bytes, so the element types must match too.
        const double positions[] = {-0.5, -0.5, -0.5, 0.5, 0.5, -0.5, 0.5, 0.5};
        const double texCoords[] = {0.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0};
        const quint32 indices[] = {0, 1, 2, 3};
        QCOMPARE(rectangle.positions(), bytesOf(positions));
        QCOMPARE(rectangle.texCoords(), bytesOf(texCoords));
        QCOMPARE(rectangle.indices(), bytesOf(indices));
        QCOMPARE(rectangle.count(), 4);
    }
}

void TestQtVelmora::rectangleCoversEveryPixelOnce()
{
    const CurrentContext context;
    QVERIFY(context.isCurrent());
    {
        QOpenGLFramebufferObject target(61, 47);
        target.bind();
        glViewport(0, 0, 61, 47);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The projection maps the rectangle's range of -0.5 to 0.5 exactly onto the viewport, so
        // it should reach every pixel.
        glOrtho(-0.5, 0.5, -0.5, 0.5, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        // Colours add up, so a pixel's brightness tells how often it was drawn: about 64 for once,
        // 128 for twice and 0 for a gap.
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(0.25f, 0.25f, 0.25f, 1.0f);

        RectangleProbe rectangle;
        rectangle.initialize();
        rectangle.render();

        // Starting at -1 keeps a query that writes nothing from looking like an unbound buffer.
        GLint arrayBuffer = -1;
        GLint indexBuffer = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indexBuffer);
        // render() must unbind its buffers and disable its arrays. With a buffer still bound,
        // later client-side array pointers would be taken as offsets into it.
        QCOMPARE(arrayBuffer, 0);
        QCOMPARE(indexBuffer, 0);
        QVERIFY(!glIsEnabled(GL_VERTEX_ARRAY));
        QVERIFY(!glIsEnabled(GL_TEXTURE_COORD_ARRAY));

        const QImage image = target.toImage();
        const QRgb once = image.pixel(0, 0);
        // The range admits one layer at about 64 and excludes 0 and 128. Comparing each pixel with
        // this one then rules out gaps and doubled edges elsewhere.
        QVERIFY(qRed(once) > 50 && qRed(once) < 80);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), once);
        glDisable(GL_BLEND);
        target.release();
    }
}

QTEST_MAIN(TestQtVelmora)
#include "tst_qtvelmora.moc"
