/*
 * Each test starts a display and a saver of its own, waits for the windows, sends input and checks
 * whether the process runs on or ends cleanly. startSaver() comes before the other steps, because
 * keys, moves and frame copies need windows that are already up. copiedFrame() uses the saver's
 * own S key, so it also relies on that key not ending the run. The display is declared before the
 * saver, so the saver is destroyed first, while its server still exists.
 */
#include "support/userprocess.h"
#include "support/virtualdisplay.h"

#include <QtTest>

// The screensaver as a user meets it: the real executable on a virtual
// desktop, driven with xdotool, its frames read back with xclip.
namespace {

const QList<QSize> oneScreen{QSize(800, 600)};
// The sizes differ, so a frame's size tells which screen it belongs to.
const QList<QSize> twoScreens{QSize(800, 600), QSize(640, 480)};

void xdotool(const VirtualDisplay &display, const QStringList &arguments)
{
    display.run(QStringLiteral("xdotool"), arguments);
}

void moveTo(const VirtualDisplay &display, int x, int y)
{
    xdotool(display, {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QTest::qWait(120); // one motion event at a time, as a hand would make them
}

// Tries for about ten seconds, 50 times 200 ms, plus the time xclip takes. A picture already on
// the clipboard would be taken for the new one; the tests call this once per fresh display, whose
// clipboard starts out empty.
QImage copiedFrame(const VirtualDisplay &display)
{
    xdotool(display, {QStringLiteral("key"), QStringLiteral("s")});
    for (int tries = 0; tries < 50; ++tries) {
        QTest::qWait(200);
        const QByteArray png = display.run(QStringLiteral("xclip"),
            {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
             QStringLiteral("image/png"), QStringLiteral("-o")});
        if (!png.isEmpty())
            return QImage::fromData(png, "PNG");
    }
    return QImage();
}

// Samples every seventh pixel both ways, which for 800x600 is 115 by 86, or 9890 pixels. A null
// image gives 0.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// With -f pgrep searches whole command lines, so it also finds a process other than the one the
// test started, as long as the folder appears in its command. It exits with 0 only if something
// matched.
bool isRunningFrom(const QString &folder)
{
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), folder});
    pgrep.waitForFinished(5000);
    return pgrep.exitCode() == 0;
}

// Starts the saver with the scene stored beside it and waits for its windows.
bool startSaver(UserProcess &saver, const VirtualDisplay &display, int windows)
{
    saver.start(display, {QStringLiteral("/s")});
    // The number must match exactly; a window too many fails as well.
    if (saver.waitForWindows(display, windows).size() != windows)
        return false;
    QTest::qWait(1000); // the first frames
    return true;
}

} // namespace

class TestAcceptance : public QObject
{
    Q_OBJECT

private slots:
    void everySceneOnEveryScreen_data();
    void everySceneOnEveryScreen();
    void endingInput_data();
    void endingInput();
    void elevenMovesOverEachOfTwoWindowsDoNotEndIt();
    void aSceneThatFailsShowsWhiteAndStillEnds();
};

// Three scenes on two layouts make six rows; the mode is also the index of the scene's name.
void TestAcceptance::everySceneOnEveryScreen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QSize>>("screens");
    const char *names[] = {"Aurora", "Dawn", "Sunset"};
    for (int mode = 0; mode < 3; ++mode) {
        QTest::addRow("%s, one screen", names[mode]) << mode << oneScreen;
        QTest::addRow("%s, two screens", names[mode]) << mode << twoScreens;
    }
}

void TestAcceptance::everySceneOnEveryScreen()
{
    QFETCH(int, mode);
    QFETCH(QList<QSize>, screens);
    VirtualDisplay display(screens);
    QVERIFY(display.isRunning());
    UserProcess saver(mode);
    QVERIFY(startSaver(saver, display, screens.size()));

    const QImage frame = copiedFrame(display);
    QVERIFY2(!frame.isNull(), "S put no image on the clipboard");
    // Either screen's size will do, as the test does not choose which window takes the key.
    QVERIFY(screens.contains(frame.size()));
    QVERIFY2(distinctColours(frame) > 50, "the frame shows no scene");
    // Shows that S itself did not end the saver, so the end below is due to Escape.
    QCOMPARE(saver.process().state(), QProcess::Running);

    xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(5000));
    QVERIFY(!isRunningFrom(saver.folder()));
    // A scene that fails leaves this file behind, as the last test shows, so its absence means
    // that the scene worked.
    QVERIFY(!QFile::exists(saver.filePath(QStringLiteral("Velmora.log"))));
}

void TestAcceptance::endingInput_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::newRow("letter") << QStringList{QStringLiteral("key"), QStringLiteral("a")};
    QTest::newRow("Shift alone") << QStringList{QStringLiteral("key"), QStringLiteral("Shift_L")};
    QTest::newRow("Control alone") << QStringList{QStringLiteral("key"), QStringLiteral("Control_L")};
    QTest::newRow("left click") << QStringList{QStringLiteral("click"), QStringLiteral("1")};
    QTest::newRow("right click") << QStringList{QStringLiteral("click"), QStringLiteral("3")};
    QTest::newRow("double-click") << QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                                                 QStringLiteral("2"), QStringLiteral("1")};
    // The empty list marks the row that moves the pointer instead of running one xdotool command.
    QTest::newRow("twelve moves") << QStringList();
}

void TestAcceptance::endingInput()
{
    QFETCH(QStringList, input);
    VirtualDisplay display(oneScreen);
    UserProcess saver;
    QVERIFY(startSaver(saver, display, 1));

    if (input.isEmpty()) {
        // Eleven moves, from 100,100 to 300,200, must still be tolerated; the one to 500,500 is
        // the twelfth and ends the run.
        for (int i = 0; i < 11; ++i)
            moveTo(display, 100 + 20 * i, 100 + 10 * i);
        // Leaves time for a wrong ending to show before the state is read.
        QTest::qWait(500);
        QCOMPARE(saver.process().state(), QProcess::Running);
        moveTo(display, 500, 500);
    } else {
        xdotool(display, input);
    }
    QVERIFY(saver.endsCleanly(5000));
    QVERIFY(!isRunningFrom(saver.folder()));
}

void TestAcceptance::elevenMovesOverEachOfTwoWindowsDoNotEndIt()
{
    // Both screens start at the origin: the smaller window lies on top of
    // the larger one's upper-left corner, the rest of the larger one is free.
    VirtualDisplay display(twoScreens);
    UserProcess saver;
    QVERIFY(startSaver(saver, display, 2));

    // These points, 700,520 to 750,570, lie outside 640x480; the next eleven, 100,100 to 300,200,
    // lie inside it. That makes 22 moves, yet the saver must go on, so moves over one window may
    // not add to the other's count.
    for (int i = 0; i < 11; ++i)
        moveTo(display, 700 + 5 * i, 520 + 5 * i);
    for (int i = 0; i < 11; ++i)
        moveTo(display, 100 + 20 * i, 100 + 10 * i);
    QTest::qWait(500);
    QCOMPARE(saver.process().state(), QProcess::Running);

    // The twelfth move inside the smaller area, which is enough to end the whole saver.
    moveTo(display, 300, 300);
    QVERIFY(saver.endsCleanly(5000));
}

void TestAcceptance::aSceneThatFailsShowsWhiteAndStillEnds()
{
    VirtualDisplay display(oneScreen);
    // The working scenes are modes 0 to 2; 5 stands for one that fails.
    UserProcess saver(5);
    QVERIFY(startSaver(saver, display, 1));

    const QImage frame = copiedFrame(display);
    QCOMPARE(frame.size(), QSize(800, 600));
    QCOMPARE(distinctColours(frame), 1);
    // The mask drops the alpha byte, so only red, green and blue have to be white.
    QCOMPARE(frame.pixel(400, 300) & 0xffffff, QRgb(0xffffff));
    QFile log(saver.filePath(QStringLiteral("Velmora.log")));
    QVERIFY(log.exists());
    // The failure creates the log but writes no text into it.
    QCOMPARE(log.size(), 0);

    xdotool(display, {QStringLiteral("key"), QStringLiteral("q")});
    QVERIFY(saver.endsCleanly(5000));
}

QTEST_GUILESS_MAIN(TestAcceptance)
#include "tst_acceptance.moc"
