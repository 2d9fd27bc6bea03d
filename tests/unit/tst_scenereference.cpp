#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"

#include <QtTest>

namespace {

// The reference bundle holds each scene's reference shader sceneCount modes
// further on: each scene as it was before its per-pixel work was cut.
int referenceMode(int mode)
{
    return mode + sceneCount;
}

struct Difference
{
    int largest = 0;  // levels of 255, in any channel of any pixel
    double mean = 0;  // levels of 255, over every channel of every pixel
};

Difference difference(const QImage &a, const QImage &b)
{
    Difference result;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))}) {
                result.largest = qMax(result.largest, d);
                sum += d;
            }
        }
    result.mean = double(sum) / (3.0 * a.width() * a.height());
    return result;
}

} // namespace

class TestSceneReference : public QObject
{
    Q_OBJECT

private slots:
    void sceneDrawsItsReferencePicture_data();
    void sceneDrawsItsReferencePicture();
};

void TestSceneReference::sceneDrawsItsReferencePicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("time");
    QTest::addColumn<int>("largest");
    QTest::addColumn<double>("mean");

    struct Frame
    {
        const char *name;
        QSize size;
        float time;
    };
    // An odd size puts a pixel centre on the window's centre; two hours of
    // the screensaver are 3600 units of scene time.
    const Frame frames[] = {
        {"16:9", QSize(480, 270), 0.0f},
        {"odd size", QSize(161, 91), 2.5f},
        {"portrait, later", QSize(200, 300), 90.0f},
        {"two hours in", QSize(320, 180), 3600.0f},
    };
    // Rewritten sums and powers may round differently, by a level or two.
    struct Scene
    {
        int mode;
        int largest;
        double mean;
    };
    const Scene scenes[] = {{0, 2, 0.5}, {1, 2, 0.5}, {2, 2, 0.5}};
    for (const Scene &scene : scenes)
        for (const Frame &frame : frames)
            QTest::addRow("%s, %s", sceneTable[scene.mode].name, frame.name)
                << scene.mode << frame.size << frame.time << scene.largest << scene.mean;
}

void TestSceneReference::sceneDrawsItsReferencePicture()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(float, time);
    QFETCH(int, largest);
    QFETCH(double, mean);

    QvOffscreenScene scene(mode);
    QVERIFY2(scene.isBuilt(), qPrintable(scene.log()));
    QvOffscreenScene reference(referenceMode(mode));
    QVERIFY2(reference.isBuilt(), qPrintable(reference.log()));

    // Both see what the screensaver's clock shows the scene then.
    const SceneTime shown = scene.clock().at(SceneClock::elapsedAt(time));
    const Difference found = difference(scene.render(size, shown), reference.render(size, shown));
    const QString measured = QStringLiteral("largest %1, mean %2").arg(found.largest).arg(found.mean);
    qInfo("%s", qPrintable(measured));
    QVERIFY2(found.largest <= largest, qPrintable(measured));
    QVERIFY2(found.mean <= mean, qPrintable(measured));
}

QTEST_MAIN(TestSceneReference)
#include "tst_scenereference.moc"
