/*
 * Checks a rectangle drawn from OpenGL buffers in two ways: the bytes it uploads, and the pixels
 * it covers in an off-screen framebuffer. Both tests need a current context first, and call
 * initialize() before they read the buffers or render. A probe subclass reaches the inherited
 * buffers and reads them back from OpenGL.
 */
#include "render/qvgeometryrectangle.h"
#include "support/frames/glcontext.h"

#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>
#include <QtTest>

namespace {

// Reads back the buffers the rectangle filled for its base class.
class RectangleProbe : public QvGeometryRectangle
{
public:
    RectangleProbe() : QvGeometryRectangle(nullptr) {}
    QByteArray contents(QOpenGLBuffer *buffer) const
    {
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

template <typename T, std::size_t N>
QByteArray bytesOf(const T (&values)[N])
{
    // The array is taken by reference, so sizeof gives all its bytes: eight doubles make 64, where
    // a pointer would give only its own size.
    return QByteArray(reinterpret_cast<const char *>(values), int(sizeof values));
}

} // namespace

class TestQvGeometryRectangle : public QObject
{
    Q_OBJECT

private slots:
    void buffersHoldTheTables();
    void coversEveryPixelOnce();
};

void TestQvGeometryRectangle::buffersHoldTheTables()
{
    const CurrentContext context;
    QVERIFY(context.isCurrent());
    {
        // The inner block destroys the rectangle while the context still exists, even when a
        // QCOMPARE returns early.
        RectangleProbe rectangle;
        QCOMPARE(rectangle.count(), 0);
        rectangle.initialize();

        const double positions[] = {-0.5, -0.5, -0.5, 0.5, 0.5, -0.5, 0.5, 0.5};
        // The second coordinate runs against y: the corner at y = -0.5 gets 1, the one at 0.5 gets
        // 0.
        const double texCoords[] = {0.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0};
        const quint32 indices[] = {0, 1, 2, 3};
        QCOMPARE(rectangle.positions(), bytesOf(positions));
        QCOMPARE(rectangle.texCoords(), bytesOf(texCoords));
        QCOMPARE(rectangle.indices(), bytesOf(indices));
        QCOMPARE(rectangle.count(), 4);
    }
}

void TestQvGeometryRectangle::coversEveryPixelOnce()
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
        // Makes the rectangle's -0.5 to 0.5 span fill the viewport exactly.
        glOrtho(-0.5, 0.5, -0.5, 0.5, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_BLEND);
        // Colours add up, so a pixel's level counts how often it was drawn: 0 for a gap, about 64
        // for once, about 128 for twice.
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(0.25f, 0.25f, 0.25f, 1.0f);

        QvGeometryRectangle rectangle(nullptr);
        rectangle.initialize();
        rectangle.render();

        // Starts at -1 so that a query that writes nothing can't pass for "no buffer bound".
        GLint arrayBuffer = -1;
        GLint indexBuffer = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indexBuffer);
        QCOMPARE(arrayBuffer, 0);
        QCOMPARE(indexBuffer, 0);
        QVERIFY(!glIsEnabled(GL_VERTEX_ARRAY));
        QVERIFY(!glIsEnabled(GL_TEXTURE_COORD_ARRAY));

        const QImage image = target.toImage();
        const QRgb once = image.pixel(0, 0);
        // Rules out a picture that is evenly blank or evenly drawn twice, which the comparison
        // below would accept.
        QVERIFY(qRed(once) > 50 && qRed(once) < 80);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), once);
        glDisable(GL_BLEND);
        target.release();
    }
}

QTEST_MAIN(TestQvGeometryRectangle)
#include "tst_qvgeometryrectangle.moc"
