#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/frames.h"
#include "support/oldopengl.h"
#include "support/polling.h"
#include "support/previewhost.h"
#include "support/userprocess.h"
#include "support/virtualdisplay.h"

#include <QtTest>

// The real executable started as a screensaver host starts it for a preview,
// inside real X windows of a host program, driven with xdotool.
namespace {

const QSize hostSize(320, 200);

// The preview shows up as the host's one child, filling it.
bool waitForPreviewInside(const PreviewHost &host)
{
    return pollUntil(
        [&] {
            const QList<PreviewHost::Child> children = host.children();
            return children.size() == 1 && children.at(0).geometry == QRect(QPoint(0, 0), hostSize);
        },
        20000);
}

// The host is black until the first frame arrives.
QImage waitForPicture(PreviewHost &host)
{
    QImage picture;
    const bool drawn = pollUntil(
        [&] {
            picture = host.grab();
            return !picture.isNull() && !isPlain(picture, qRgb(0, 0, 0), 8);
        },
        30000, 200);
    return drawn ? picture : QImage();
}

QImage coarse(const QImage &image)
{
    return image.scaled(QSize(32, 20), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The scene whose frame, coarsely, looks most like the picture; the
// picture's scene time is unknown, so frames a few seconds in serve.
int likestScene(const QImage &picture)
{
    int likest = -1;
    double least = 0;
    for (int mode = 0; mode < sceneCount; ++mode) {
        QvOffscreenScene scene(mode);
        const double distance = difference(coarse(picture), coarse(scene.render(picture.size(), 1.0f))).mean;
        if (likest < 0 || distance < least) {
            likest = mode;
            least = distance;
        }
    }
    return likest;
}

} // namespace

class TestPreviewEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheChosenSceneInsideTheHost_data();
    void drawsTheChosenSceneInsideTheHost();
    void ignoresInputAndEndsWhenTheHostGoes();
    void endsWithoutAHostWindow();
    void isWhiteWithoutAUsableOpenGLAndEndsWithItsHost();
    void runsInAHostThatExportsItsWindow();
};

void TestPreviewEndToEnd::drawsTheChosenSceneInsideTheHost_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < sceneCount; ++mode)
        QTest::addRow("%s", qPrintable(sceneName(mode))) << mode;
}

void TestPreviewEndToEnd::drawsTheChosenSceneInsideTheHost()
{
    QFETCH(int, mode);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost host(display.environment(), hostSize);
    QVERIFY(!host.window().isEmpty());
    UserProcess saver(mode);
    saver.start(display, {QStringLiteral("/p"), host.window()});

    QVERIFY(waitForPreviewInside(host));
    const QImage picture = waitForPicture(host);
    QVERIFY(!picture.isNull());
    QCOMPARE(likestScene(picture), mode);
    QVERIFY(host.destroyWindow());
    QVERIFY(saver.endsCleanly(5000));
}

void TestPreviewEndToEnd::ignoresInputAndEndsWhenTheHostGoes()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost host(display.environment(), hostSize);
    UserProcess saver;
    saver.start(display, {QStringLiteral("/P"), host.window(), QStringLiteral("ignored")});
    QVERIFY(waitForPreviewInside(host));
    QVERIFY(!waitForPicture(host).isNull());

    display.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), host.window(), QStringLiteral("100"),
                     QStringLiteral("80")});
    for (int step = 0; step < 20; ++step)
        display.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("3"), QStringLiteral("2")});
    display.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    display.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("3")});
    display.xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("a"), QStringLiteral("s")});
    QTest::qWait(1500);
    QCOMPARE(saver.process().state(), QProcess::Running);

    QVERIFY(host.destroyWindow());
    QElapsedTimer sinceDestroyed;
    sinceDestroyed.start();
    QVERIFY(saver.endsCleanly(5000));
    qInfo("The preview ended %lld ms after its host window was destroyed.", sinceDestroyed.elapsed());
}

// A handle that names no window ends the run instead of hanging it; which
// texts name none is QtPreview's to tell.
void TestPreviewEndToEnd::endsWithoutAHostWindow()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost gone(display.environment(), hostSize);
    QVERIFY(gone.destroyWindow());
    UserProcess saver;
    saver.start(display, {QStringLiteral("/p"), gone.window()});
    QVERIFY(saver.endsCleanly(20000));
}

void TestPreviewEndToEnd::isWhiteWithoutAUsableOpenGLAndEndsWithItsHost()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost host(display.environment(), hostSize);
    UserProcess saver;
    saver.setEnvironment(oldOpenGL());
    saver.start(display, {QStringLiteral("/p"), host.window()});
    QVERIFY(waitForPreviewInside(host));
    QVERIFY(isPlain(waitForPicture(host), qRgb(255, 255, 255)));
    QVERIFY(host.destroyWindow());
    QVERIFY(saver.endsCleanly(5000));
}

// Beyond the control panel: any X program can lend its window, here the way
// X screensaver hosts do, with the id in XSCREENSAVER_WINDOW.
void TestPreviewEndToEnd::runsInAHostThatExportsItsWindow()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess installed(0);
    PreviewHost host(display.environment(), hostSize,
                     {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\" /p $((XSCREENSAVER_WINDOW))"),
                      installed.program()});
    QVERIFY(waitForPreviewInside(host));
    const QImage picture = waitForPicture(host);
    QVERIFY(!picture.isNull());
    QCOMPARE(likestScene(picture), 0);
    QVERIFY(host.destroyWindow());
    QCOMPARE(host.waitForCommandEnd(5000), 0);
}

QTEST_MAIN(TestPreviewEndToEnd)
#include "tst_preview_e2e.moc"
