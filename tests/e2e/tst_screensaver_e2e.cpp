/*
 * Each test builds its own virtual display and then its own saver process, so nothing carries over
 * between tests. startSaver launches the process with /s and returns the window ids, which the
 * tests use to aim input and to tell the screens apart. A test then sends keys, clicks, moves or
 * monitor changes, or copies a frame and measures it, and finishes by asking for a clean end
 * within five seconds. Environment and scene have to be set before startSaver, because a running
 * process no longer picks them up.
 */
#include "render/scenetable.h"
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/frames/frames.h"
#include "support/frames/looks.h"
#include "support/frames/oldopengl.h"
#include "support/x/polling.h"
#include "support/frames/testscenes.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>

// The screensaver as a user meets it: the real executable on a virtual
// desktop, driven with xdotool, its frames read back with xclip.
namespace {

const QList<QSize> oneScreen{QSize(800, 600)};
// The order counts: the coverage test compares these lists with window sizes sorted by falling
// width. The second entry is also the monitor that comes and goes in the last test.
const QList<QSize> twoScreens{QSize(800, 600), QSize(640, 480)};

// Within a window when one is given, else on the whole desk.
void moveTo(const VirtualDisplay &display, int x, int y, const QString &window = QString())
{
    QStringList arguments{QStringLiteral("mousemove")};
    if (!window.isEmpty())
        arguments << QStringLiteral("--window") << window;
    display.xdotool(arguments << QString::number(x) << QString::number(y));
    QTest::qWait(120); // one motion event at a time, as a hand would make them
}

// Gives one size per window, in the order of the ids. A window without readable geometry yields an
// invalid QSize instead of being skipped, so the other sizes keep their places and a comparison
// fails.
QList<QSize> windowSizes(const VirtualDisplay &display, const QStringList &windows)
{
    QList<QSize> sizes;
    const QRegularExpression size(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    for (const QString &window : windows) {
        const QRegularExpressionMatch match = size.match(
            QString::fromLatin1(display.xdotool({QStringLiteral("getwindowgeometry"), window})));
        sizes << (match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize());
    }
    return sizes;
}

// pgrep -f searches whole command lines, so this also finds a process started from the folder that
// the test's own QProcess does not track. pgrep leaves itself out and exits with 0 only on a
// match.
bool isRunningFrom(const QString &folder)
{
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), folder});
    pgrep.waitForFinished(5000);
    return pgrep.exitCode() == 0;
}

// Starts the saver with the scene stored beside it and waits for its windows.
QStringList startSaver(UserProcess &saver, const VirtualDisplay &display, int windows)
{
    // The list is returned as it came, so a test that indexes into it checks its size first.
    saver.start(display, {QStringLiteral("/s")});
    const QStringList shown = saver.waitForWindows(display, windows);
    QTest::qWait(1000); // the first frames
    return shown;
}

} // namespace

// Qt Test runs a slot once for each row that its namesake ending in _data adds, and once if there
// is none.
class TestScreensaverEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void everySceneCoversEveryScreen_data();
    void everySceneCoversEveryScreen();
    void copiesEveryPixelWhateverTheScale_data();
    void copiesEveryPixelWhateverTheScale();
    void endingInputEndsItAndLeavesTheFolderAsItWas_data();
    void endingInputEndsItAndLeavesTheFolderAsItWas();
    void elevenMovesOverEachOfTwoWindowsDoNotEndIt();
    void aSceneThatFailsShowsWhiteAndStillEnds();
    void withoutAUsableOpenGLItShowsWhiteTellsWhyAndStillEnds();
    void monitorsThatComeAndGoGetAndLoseTheirWindows();
};

void TestScreensaverEndToEnd::everySceneCoversEveryScreen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QSize>>("screens");
    // Two rows per entry of the scene table, so a scene added there is covered without a change
    // here.
    for (int mode = 0; mode < sceneCount; ++mode) {
        QTest::addRow("%s, one screen", qPrintable(sceneName(mode))) << mode << oneScreen;
        QTest::addRow("%s, two screens", qPrintable(sceneName(mode))) << mode << twoScreens;
    }
}

void TestScreensaverEndToEnd::everySceneCoversEveryScreen()
{
    QFETCH(int, mode);
    QFETCH(QList<QSize>, screens);
    VirtualDisplay display(screens);
    QVERIFY(display.isRunning());
    UserProcess saver(mode);
    const QStringList windows = startSaver(saver, display, screens.size());
    QCOMPARE(windows.size(), screens.size());
    // One window per screen, each the screen's size; screens go widest first.
    QList<QSize> sizes = windowSizes(display, windows);
    // The ids come in no promised order: 640x480 before 800x600 becomes 800x600, 640x480, as in
    // twoScreens. Width alone decides, which is enough while the widths differ.
    std::sort(sizes.begin(), sizes.end(), [](const QSize &a, const QSize &b) { return a.width() > b.width(); });
    QCOMPARE(sizes, screens);

    const QImage frame = saver.copiedFrame(display);
    QVERIFY2(!frame.isNull(), "S put no image on the clipboard");
    // No window is named for the copy, so with two screens it may be either one's frame.
    QVERIFY(screens.contains(frame.size()));
    QVERIFY2(distinctColours(frame) > 50, "the frame shows no scene");
    // The copy was asked for with S, a key that must not end the run as other letters do.
    QCOMPARE(saver.process().state(), QProcess::Running);

    display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(5000));
    QVERIFY(!isRunningFrom(saver.folder()));
    // A run that drew its scene leaves no log; the two tests of white windows below expect one.
    QVERIFY(!QFile::exists(logFile(saver.folder())));
}

// The screen shows frames drawn smaller and stretched when the scale is
// below 1, their detail smoothed away; S copies one drawn at every pixel.
void TestScreensaverEndToEnd::copiesEveryPixelWhateverTheScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("smoothedOnScreen");
    QTest::newRow("1") << "1" << false;
    QTest::newRow("0.25") << "0.25" << true;
    QTest::newRow("0.125") << "0.125" << true;
}

void TestScreensaverEndToEnd::copiesEveryPixelWhateverTheScale()
{
    QFETCH(QString, scale);
    QFETCH(bool, smoothedOnScreen);
    const QSize screen(640, 360);
    VirtualDisplay display({screen});
    QVERIFY(display.isRunning());
    UserProcess saver;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("VELMORA_RENDER_SCALE"), scale);
    saver.setEnvironment(environment);
    startSaver(saver, display, 1);
    // Waits for a drawn scene, since a plain start-up frame has no detail to divide by below.
    const QImage shown = display.grabUntil([](const QImage &frame) { return distinctColours(frame) > 50; });
    const QImage copied = saver.copiedFrame(display);
    QCOMPARE(copied.size(), screen);
    const auto detail = [](const QImage &frame) {
        const Look look = lookOf(frame);
        return look.skyDetail + look.waterDetail;
    };
    const double sharper = detail(copied) / detail(shown);
    qInfo("At scale %s the copy has %.2f times the detail on screen", qPrintable(scale), sharper);
    // The two frames are taken at different moments of a moving scene, so at scale 1 a ratio
    // between 0.75 and 1.25 counts as equal. Below 1 it must exceed 1.5; a ratio of 1.3 fails
    // every row.
    QVERIFY2(smoothedOnScreen ? sharper > 1.5 : qAbs(sharper - 1) < 0.25, qPrintable(QString::number(sharper)));
    display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(5000));
}

void TestScreensaverEndToEnd::endingInputEndsItAndLeavesTheFolderAsItWas_data()
{
    // The arguments of one xdotool call. An empty list stands for the mouse moves, which the test
    // makes itself with a pause after each.
    QTest::addColumn<QStringList>("input");
    QTest::newRow("letter") << QStringList{QStringLiteral("key"), QStringLiteral("a")};
    QTest::newRow("Shift alone") << QStringList{QStringLiteral("key"), QStringLiteral("Shift_L")};
    QTest::newRow("Control alone") << QStringList{QStringLiteral("key"), QStringLiteral("Control_L")};
    QTest::newRow("left click") << QStringList{QStringLiteral("click"), QStringLiteral("1")};
    QTest::newRow("right click") << QStringList{QStringLiteral("click"), QStringLiteral("3")};
    QTest::newRow("double-click") << QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                                                 QStringLiteral("2"), QStringLiteral("1")};
    QTest::newRow("twelve moves") << QStringList();
    // Not input, but as final: a window nobody can see or reach.
    QTest::newRow("its window destroyed by another program") << QStringList{QStringLiteral("windowclose"),
                                                                           QStringLiteral("{window}")};
}

void TestScreensaverEndToEnd::endingInputEndsItAndLeavesTheFolderAsItWas()
{
    QFETCH(QStringList, input);
    VirtualDisplay display(oneScreen);
    UserProcess saver;
    // Hidden and system entries are included so that a leftover of any kind shows. QDir sorts by
    // name, so equal folders give equal lists.
    const auto listing = [&saver] {
        return QDir(saver.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    // Taken before the start, or files the saver makes would count as installed.
    const QStringList installed = listing();
    const QStringList windows = startSaver(saver, display, 1);
    QCOMPARE(windows.size(), 1);

    if (input.isEmpty()) {
        // Eleven moves, from 100,100 to 300,200, are still tolerated. The wait gives a wrong end
        // time to show before the state is read; the twelfth move then has to end the run.
        for (int i = 0; i < 11; ++i)
            moveTo(display, 100 + 20 * i, 100 + 10 * i);
        QTest::qWait(500);
        QCOMPARE(saver.process().state(), QProcess::Running);
        moveTo(display, 500, 500);
    } else {
        display.xdotool(input.replaceInStrings(QStringLiteral("{window}"), windows.first()));
    }
    QVERIFY(saver.endsCleanly(5000));
    QVERIFY(!isRunningFrom(saver.folder()));
    // No settings stored, no probe or temporary file left behind.
    QCOMPARE(listing(), installed);
}

void TestScreensaverEndToEnd::elevenMovesOverEachOfTwoWindowsDoNotEndIt()
{
    // Each window counts its own moves. The points lie in the part of each
    // window that the other never covers, however the screens are laid out.
    VirtualDisplay display(twoScreens);
    UserProcess saver;
    const QStringList windows = startSaver(saver, display, 2);
    QCOMPARE(windows.size(), 2);
    const QList<QSize> sizes = windowSizes(display, windows);
    // Index of the 800x600 window, whichever place it has in the list; 1 - big is the other.
    const int big = sizes[0].width() > sizes[1].width() ? 0 : 1;

    // These points run from 700,520 to 750,570, beyond 640x480 in both directions. With the next
    // loop that makes 22 moves, which would end the saver if the windows shared one count.
    for (int i = 0; i < 11; ++i)
        moveTo(display, 700 + 5 * i, 520 + 5 * i, windows[big]);
    for (int i = 0; i < 11; ++i)
        moveTo(display, 100 + 20 * i, 100 + 10 * i, windows[1 - big]);
    QTest::qWait(500);
    QCOMPARE(saver.process().state(), QProcess::Running);

    // The twelfth move over the smaller window is enough, though the larger one stays at eleven.
    moveTo(display, 300, 300, windows[1 - big]);
    QVERIFY(saver.endsCleanly(5000));
}

void TestScreensaverEndToEnd::aSceneThatFailsShowsWhiteAndStillEnds()
{
    VirtualDisplay display(oneScreen);
    UserProcess saver(missingSceneMode);
    QCOMPARE(startSaver(saver, display, 1).size(), 1);

    const QImage frame = saver.copiedFrame(display);
    QCOMPARE(frame.size(), QSize(800, 600));
    QVERIFY(isPlain(frame, qRgb(255, 255, 255)));
    QFile log(logFile(saver.folder()));
    QVERIFY(log.exists());
    // A failed scene leaves a log without a byte in it, whereas an unusable OpenGL has its reason
    // written there, as the next test expects.
    QCOMPARE(log.size(), 0);

    display.xdotool({QStringLiteral("key"), QStringLiteral("q")});
    QVERIFY(saver.endsCleanly(5000));
}

void TestScreensaverEndToEnd::withoutAUsableOpenGLItShowsWhiteTellsWhyAndStillEnds()
{
    VirtualDisplay display(oneScreen);
    UserProcess saver;
    saver.setEnvironment(oldOpenGL());
    QCOMPARE(startSaver(saver, display, 1).size(), 1);

    const QImage frame = saver.copiedFrame(display);
    QCOMPARE(frame.size(), QSize(800, 600));
    QVERIFY(isPlain(frame, qRgb(255, 255, 255)));
    // Read while the saver still runs, so the reason has to be on disk before the user ends it.
    const QString log = QString::fromUtf8(readFile(logFile(saver.folder())));
    qInfo().noquote() << log;
    QVERIFY2(log.contains(QStringLiteral("Found: OpenGL 1.1")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Needed: OpenGL 2.0")));
    QVERIFY(log.contains(QStringLiteral("OpenGL 3 support")));

    display.xdotool({QStringLiteral("key"), QStringLiteral("q")});
    QVERIFY(saver.endsCleanly(5000));
}

// A docking station or a projector while the saver runs. Qt 6 follows the
// RandR monitors of an X screen; Qt 5's X11 plugin reads only outputs and
// CRTCs, which Xvfb never changes, so there it sees no screen come or go.
void TestScreensaverEndToEnd::monitorsThatComeAndGoGetAndLoseTheirWindows()
{
    if (QT_VERSION_MAJOR < 6)
        QSKIP("Qt 5's X11 plugin sees no RandR monitor come or go");
    VirtualDisplay display(twoScreens);
    QVERIFY(display.isRunning());
    // The second monitor goes before the saver starts, so the saver begins with one screen and
    // meets the other as a newcomer.
    display.deleteMonitor(1);
    UserProcess saver;
    const QStringList before = startSaver(saver, display, 1);
    QCOMPARE(before.size(), 1);

    const QRect added(QPoint(800, 0), twoScreens.at(1));
    display.setMonitor(1, added);
    QElapsedTimer clock;
    clock.start();
    const QStringList windows = saver.waitForWindows(display, 2);
    qInfo("The added monitor had its window after %lld ms", clock.elapsed());
    QCOMPARE(windows.size(), 2);
    // The window that was there before keeps its id, so the other of the two is the new one, in
    // whichever order they are listed.
    const QString newWindow = windows.at(windows.at(0) == before.at(0) ? 1 : 0);
    const QByteArray geometry = display.xdotool({QStringLiteral("getwindowgeometry"), newWindow});
    QVERIFY2(geometry.contains("Position: 800,0") && geometry.contains("Geometry: 640x480"), geometry.constData());
    QTest::qWait(1000); // the first frames
    const QImage first = saver.copiedFrame(display, before.at(0));
    const QImage second = saver.copiedFrame(display, newWindow);
    QCOMPARE(second.size(), added.size());
    QVERIFY2(distinctColours(second) > 50, "the added monitor's window shows no scene");
    // The desk as the two monitors show it, kept beside the test.
    QImage desk(QSize(added.right() + 1, 600), QImage::Format_RGB32);
    // The image is 1440 wide, as right() is 800 + 640 - 1. A new QImage holds undefined pixels,
    // and the second frame leaves the lowest 120 rows of its side uncovered.
    desk.fill(Qt::black);
    QPainter painter(&desk);
    painter.drawImage(0, 0, first);
    painter.drawImage(added.topLeft(), second);
    painter.end();
    desk.save(QStringLiteral("monitor-added.png"));

    display.deleteMonitor(1);
    // Polled because the window follows its monitor with some delay. Losing it this way must leave
    // the saver running, unlike a window destroyed by another program.
    QVERIFY(pollUntil([&] { return saver.waitForWindows(display, 0, 0).size() == 1; }, 10000));
    QCOMPARE(saver.process().state(), QProcess::Running);
    display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(5000));
}

// The test opens no window of its own, so it needs no display besides the virtual ones; painting
// on a QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestScreensaverEndToEnd)
#include "tst_screensaver_e2e.moc"
