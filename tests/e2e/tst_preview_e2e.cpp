#include "render/scenetable.h"
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/frames/landmarks.h"
#include "support/frames/oldopengl.h"
#include "support/hosts/processortime.h"
#include "support/x/polling.h"
#include "support/x/previewhost.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QtTest>

#include <csignal>

// The real executable started as a screensaver host starts it for a preview,
// inside real X windows of a host program, driven with xdotool.
namespace {

const QSize hostSize(320, 200);

// The preview is the host's one child, filling it at this size.
bool fills(const PreviewHost &host, const QSize &size)
{
    const QList<PreviewHost::Child> children = host.children();
    return children.size() == 1 && children.at(0).geometry == QRect(QPoint(0, 0), size);
}

bool waitForPreviewInside(const PreviewHost &host)
{
    return pollUntil([&] { return fills(host, hostSize); }, 20000);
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

} // namespace

class TestPreviewEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheChosenSceneInsideTheHost_data();
    void drawsTheChosenSceneInsideTheHost();
    void ignoresInputAndEndsWhenTheHostGoes();
    void endsWithoutAHostWindow_data();
    void endsWithoutAHostWindow();
    void drawsNothingBehindAnUnmappedHost_data();
    void drawsNothingBehindAnUnmappedHost();
    void endsWithAHostFarLargerThanTheScreen();
    void aSmallPreviewKeepsEveryPixel();
    void isWhiteWithoutAUsableOpenGLAndEndsWithItsHost();
    void fillsAnXHostsWindowInDevicePixelsAsItGrows_data();
    void fillsAnXHostsWindowInDevicePixelsAsItGrows();
    void namesAnXHostsWindowThatDoesNotExist_data();
    void namesAnXHostsWindowThatDoesNotExist();
    void runsInAHostThatExportsItsWindow_data();
    void runsInAHostThatExportsItsWindow();
    void takesTheXHostsForms_data();
    void takesTheXHostsForms();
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

// Only the desktop's share of the host is drawn, so a huge host costs what
// a full screen does, and its death is seen as soon as a small host's.
void TestPreviewEndToEnd::endsWithAHostFarLargerThanTheScreen()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    const QSize huge(10000, 10000);
    PreviewHost host(display.environment(), huge);
    UserProcess saver;
    saver.start(display, {QStringLiteral("/p"), host.window()});
    QVERIFY(pollUntil([&] { return fills(host, QSize(800, 600)); }, 20000));
    // Well into drawing.
    QTest::qWait(3000);
    const QByteArray status = readFile(QStringLiteral("/proc/%1/status").arg(saver.process().processId()));
    QVERIFY(host.destroyWindow());
    QElapsedTimer sinceDestroyed;
    sinceDestroyed.start();
    QVERIFY(saver.endsCleanly(5000));
    const QString peak = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+ kB)")).match(QString::fromLatin1(status)).captured(1);
    qInfo("In a %dx%d host the preview ended %lld ms after the host was destroyed; peak memory %s.", huge.width(),
          huge.height(), sinceDestroyed.elapsed(), qPrintable(peak));
}

// A preview this small costs the card little, even in software: its scale
// never leaves 1, which the program logs when it does. Dawn, the lightest
// scene: Sunset at this size already takes half the period of a slower
// processor's software rendering, where it rightly comes down.
void TestPreviewEndToEnd::aSmallPreviewKeepsEveryPixel()
{
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    const QSize small(160, 90);
    PreviewHost host(display.environment(), small);
    UserProcess saver;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velmora.scale.debug=true"));
    saver.setEnvironment(environment);
    saver.process().setProcessChannelMode(QProcess::SeparateChannels);
    saver.start(display, {QStringLiteral("/p"), host.window(), QStringLiteral("--scene"), QStringLiteral("Dawn")});
    QVERIFY(pollUntil([&] { return fills(host, small); }, 20000));
    QVERIFY(!waitForPicture(host).isNull());
    QTest::qWait(5000);
    QVERIFY(host.destroyWindow());
    QVERIFY(saver.endsCleanly(5000));
    const QByteArray log = saver.process().readAllStandardError();
    QVERIFY2(!log.contains("velmora.scale"), log.constData());
}

// A handle that names no window ends the run instead of hanging it; which
// texts name none is QtPreview's to tell.
void TestPreviewEndToEnd::endsWithoutAHostWindow_data()
{
    QTest::addColumn<bool>("duringStartUp");
    QTest::newRow("gone before the start") << false;
    QTest::newRow("gone once the preview is inside it") << true;
}

// A host gone before the start may still come, and is waited for a little;
// one that went once the preview was inside it will not.
void TestPreviewEndToEnd::endsWithoutAHostWindow()
{
    QFETCH(bool, duringStartUp);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost gone(display.environment(), hostSize);
    if (!duringStartUp)
        QVERIFY(gone.destroyWindow());
    UserProcess saver(1);
    saver.process().setProcessChannelMode(QProcess::SeparateChannels);
    saver.start(display, {QStringLiteral("/p"), gone.window()});
    QElapsedTimer sinceDestroyed;
    if (duringStartUp) {
        QVERIFY(pollUntil([&] { return !gone.children().isEmpty(); }, 20000, 20));
        QVERIFY(gone.destroyWindow());
        sinceDestroyed.start();
    }
    QVERIFY(saver.endsCleanly(20000));
    if (duringStartUp)
        qInfo("The preview ended %lld ms after its host went during its start-up.", sinceDestroyed.elapsed());
    const QByteArray errors = saver.process().readAllStandardError();
    QVERIFY2(!errors.contains("XCB error"), errors.constData());
}

void TestPreviewEndToEnd::drawsNothingBehindAnUnmappedHost_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 the host's window
    QTest::newRow("/p") << QStringList{"/p", "%1"};
    QTest::newRow("--window-id") << QStringList{"--window-id", "%1"};
    QTest::newRow("--root") << QStringList{"--root"};
}

// As a minimised host or one never shown: nobody sees the scene, which goes
// on at once when the host is shown again.
void TestPreviewEndToEnd::drawsNothingBehindAnUnmappedHost()
{
    QFETCH(QStringList, arguments);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost host(display.environment(), hostSize);
    QVERIFY(!host.window().isEmpty());
    UserProcess saver(1);
    QProcessEnvironment screensaverWindow;
    screensaverWindow.insert(QStringLiteral("XSCREENSAVER_WINDOW"), host.window());
    saver.setEnvironment(screensaverWindow);
    saver.start(display, arguments.replaceInStrings(QStringLiteral("%1"), host.window()));
    QVERIFY(waitForPreviewInside(host));
    QVERIFY(!waitForPicture(host).isNull());

    display.xdotool({QStringLiteral("windowunmap"), QStringLiteral("--sync"), host.window()});
    // A frame under way when the host went may still finish.
    QTest::qWait(1500);
    const double cores = coresUsed(saver.process().processId(), 4000);
    qInfo("Behind an unmapped host the preview kept %.3f of a core busy.", cores);
    QVERIFY2(cores < 0.1, qPrintable(QString::number(cores)));

    display.xdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), host.window()});
    const QImage shown = waitForPicture(host);
    QVERIFY(!shown.isNull());
    QVERIFY(pollUntil([&] { return host.grab() != shown; }, 30000, 200));
    QCOMPARE(::kill(pid_t(saver.process().processId()), SIGTERM), 0);
    QVERIFY(saver.endsCleanly(10000));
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

// On a screen of 100 dots per inch Qt scales windows by 100/96; the window
// still covers its host's device pixels exactly, white or drawn.
void TestPreviewEndToEnd::fillsAnXHostsWindowInDevicePixelsAsItGrows_data()
{
    QTest::addColumn<bool>("white");
    QTest::newRow("scene") << false;
    QTest::newRow("white, without a usable OpenGL") << true;
}

void TestPreviewEndToEnd::fillsAnXHostsWindowInDevicePixelsAsItGrows()
{
    QFETCH(bool, white);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost host(display.environment(), hostSize);
    UserProcess saver;
    QProcessEnvironment environment = white ? oldOpenGL() : QProcessEnvironment();
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("100"));
    saver.setEnvironment(environment);
    saver.start(display, {QStringLiteral("--window-id"), host.window()});
    QVERIFY(waitForPreviewInside(host));
    const QImage picture = waitForPicture(host);
    QCOMPARE(isPlain(picture, qRgb(255, 255, 255)), white);

    const QSize grown(500, 300);
    host.resizeWindow(grown);
    const auto fillsGrownHost = [&] { return fills(host, grown); };
    QVERIFY(pollUntil(fillsGrownHost, 10000));
    qInfo("In a %dx%d host, then a %dx%d one: %dx%d", hostSize.width(), hostSize.height(), grown.width(),
          grown.height(), host.children().at(0).geometry.width(), host.children().at(0).geometry.height());
    if (white)
        QVERIFY(pollUntil([&] { return isPlain(host.grab(), qRgb(255, 255, 255)); }, 10000, 200));
    // Ended as the X hosts end a hack. (Mesa's software GLX can crash in a
    // frame whose window a host destroys just after resizing it; the end
    // with a destroyed host is the preview test's above.)
    saver.process().terminate();
    QVERIFY(saver.endsCleanly(5000));
}

// A window an X host names that does not exist is said so in one line;
// the run ends as usual. The control panel's /p ends without a word.
void TestPreviewEndToEnd::namesAnXHostsWindowThatDoesNotExist_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 a window that has gone, in decimal
    QTest::addColumn<QString>("screensaverWindow");
    QTest::addColumn<QString>("named");
    QTest::newRow("--root, garbage exported") << QStringList{"--root"} << "garbage" << "\"garbage\"";
    QTest::newRow("--root, a window that has gone") << QStringList{"-root"} << "%1" << "\"%1\"";
    QTest::newRow("--window-id, a window that has gone") << QStringList{"--window-id", "%1"} << QString() << "\"%1\"";
    QTest::newRow("--window-id, hexadecimal of none") << QStringList{"-window-id", "0xffffffff"} << QString()
                                                      << "\"0xffffffff\"";
    QTest::newRow("/p, a window that has gone") << QStringList{"/p", "%1"} << QString() << QString();
}

void TestPreviewEndToEnd::namesAnXHostsWindowThatDoesNotExist()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, screensaverWindow);
    QFETCH(QString, named);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost gone(display.environment(), hostSize);
    QVERIFY(gone.destroyWindow());
    arguments.replaceInStrings(QStringLiteral("%1"), gone.window());
    UserProcess saver;
    if (!screensaverWindow.isEmpty()) {
        QProcessEnvironment exported;
        exported.insert(QStringLiteral("XSCREENSAVER_WINDOW"), screensaverWindow.replace(QStringLiteral("%1"), gone.window()));
        saver.setEnvironment(exported);
    }
    saver.process().setProcessChannelMode(QProcess::SeparateChannels);
    saver.start(display, arguments);
    QVERIFY(saver.endsCleanly(20000));

    const QStringList lines = QString::fromLocal8Bit(saver.process().readAllStandardError()).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (named.isEmpty()) {
        QCOMPARE(lines, QStringList());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(named.replace(QStringLiteral("%1"), gone.window())), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QLatin1String("no window")), qPrintable(lines.first()));
}

// Beyond the control panel: any X program can lend its window, here the way
// X screensaver hosts do, with the id in XSCREENSAVER_WINDOW (hexadecimal).
void TestPreviewEndToEnd::runsInAHostThatExportsItsWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("preview, id in decimal") << "exec \"$0\" /p $((XSCREENSAVER_WINDOW))";
    QTest::newRow("preview, id as exported") << "exec \"$0\" /p $XSCREENSAVER_WINDOW";
    QTest::newRow("root") << "exec \"$0\" --root";
}

void TestPreviewEndToEnd::runsInAHostThatExportsItsWindow()
{
    QFETCH(QString, command);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess installed(0);
    PreviewHost host(display.environment(), hostSize,
                     {QStringLiteral("sh"), QStringLiteral("-c"), command, installed.program()});
    QVERIFY(waitForPreviewInside(host));
    const QImage picture = waitForPicture(host);
    QVERIFY(!picture.isNull());
    QCOMPARE(likestScene(picture), 0);
    QVERIFY(host.destroyWindow());
    QCOMPARE(host.waitForCommandEnd(5000), 0);
}

// The forms X hosts use, each ended one of the ways a host ends it. Velmora.ini
// holds Aurora throughout: --scene shows another scene without storing it.
void TestPreviewEndToEnd::takesTheXHostsForms_data()
{
    QTest::addColumn<QStringList>("arguments"); // %1 the window in decimal, %2 in hexadecimal
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("followsTheHost");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("message");

    const int aurora = 0;
    const int dawn = 1;
    QTest::newRow("/p, decimal, host destroyed") << QStringList{"/p", "%1"} << aurora << false << "destroy" << QString();
    QTest::newRow("/p, hexadecimal, SIGTERM") << QStringList{"/p", "%2"} << aurora << false << "SIGTERM" << QString();
    QTest::newRow("--window-id, decimal, SIGINT") << QStringList{"--window-id", "%1"} << aurora << true << "SIGINT" << QString();
    QTest::newRow("/p, decimal, SIGHUP") << QStringList{"/p", "%1"} << aurora << false << "SIGHUP" << QString();
    QTest::newRow("-window-id, hexadecimal, host destroyed")
        << QStringList{"-window-id", "%2"} << aurora << true << "destroy" << QString();
    QTest::newRow("--window-id, Dawn by name, SIGTERM")
        << QStringList{"--window-id", "%2", "--scene", "Dawn"} << dawn << true << "SIGTERM" << QString();
    QTest::newRow("/p, Dawn by number, host destroyed")
        << QStringList{"/p", "%1", "-scene", "1"} << dawn << false << "destroy" << QString();
    QTest::newRow("--window-id, no such scene, host destroyed")
        << QStringList{"--window-id", "%1", "--scene", "moon"} << aurora << true << "destroy"
        << "\"moon\" is no scene: --scene takes aurora, dawn, sunset or a number from 0 to 2";
    QTest::newRow("/p, decimal, its own window destroyed") << QStringList{"/p", "%1"} << aurora << false << "windowclose" << QString();
    QTest::newRow("--window-id, hexadecimal, its own window destroyed")
        << QStringList{"--window-id", "%2"} << aurora << true << "windowclose" << QString();
    QTest::newRow("--window-id, scene out of range, SIGTERM")
        << QStringList{"--window-id", "%1", "--scene", "3"} << aurora << true << "SIGTERM" << "\"3\" is no scene";
}

void TestPreviewEndToEnd::takesTheXHostsForms()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, shown);
    QFETCH(bool, followsTheHost);
    QFETCH(QString, ending);
    QFETCH(QString, message);
    VirtualDisplay display;
    QVERIFY(display.isRunning());
    PreviewHost host(display.environment(), hostSize);
    QVERIFY(!host.window().isEmpty());
    UserProcess saver(0);
    saver.process().setProcessChannelMode(QProcess::SeparateChannels);
    const quint64 window = host.window().toULongLong();
    arguments.replaceInStrings(QStringLiteral("%1"), QString::number(window));
    arguments.replaceInStrings(QStringLiteral("%2"), QStringLiteral("0x") + QString::number(window, 16));
    saver.start(display, arguments);

    QVERIFY(waitForPreviewInside(host));
    const QImage picture = waitForPicture(host);
    QVERIFY(!picture.isNull());
    QCOMPARE(likestScene(picture), shown);
    const QSize grown(400, 260);
    host.resizeWindow(grown);
    const auto fillsGrownHost = [&] { return fills(host, grown); };
    QCOMPARE(pollUntil(fillsGrownHost, followsTheHost ? 10000 : 1500), followsTheHost);
    if (followsTheHost) {
        // Frames at the new size reach the part the host has grown by.
        const QRect added(hostSize.width(), 0, grown.width() - hostSize.width(), grown.height());
        QVERIFY(pollUntil([&] { return !isPlain(host.grab().copy(added), qRgb(0, 0, 0), 8); }, 30000, 200));
    }
    QCOMPARE(saver.process().state(), QProcess::Running);

    QElapsedTimer sinceEnded;
    sinceEnded.start();
    if (ending == QLatin1String("destroy"))
        QVERIFY(host.destroyWindow());
    else if (ending == QLatin1String("windowclose"))
        display.xdotool({QStringLiteral("windowclose"), QString::number(host.children().value(0).id)});
    else
        QCOMPARE(::kill(pid_t(saver.process().processId()), ending == QLatin1String("SIGINT")   ? SIGINT
                                                            : ending == QLatin1String("SIGHUP") ? SIGHUP
                                                                                                : SIGTERM),
                 0);
    QVERIFY(saver.endsCleanly(10000));
    if (ending == QLatin1String("windowclose"))
        qInfo("The preview ended %lld ms after its window was destroyed.", sinceEnded.elapsed());
    const QString errors = QString::fromLocal8Bit(saver.process().readAllStandardError());
    if (message.isEmpty())
        QVERIFY2(!errors.contains(QLatin1String("scene")), qPrintable(errors));
    else
        QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(storedMode(saver.folder()), 0);
}

QTEST_MAIN(TestPreviewEndToEnd)
#include "tst_preview_e2e.moc"
