/*
 * Plays one whole session started with /s: two windows appear in the sizes of the two screens, S
 * puts a picture on the clipboard, and Escape ends the process. The steps build on each other,
 * since the check that the process still runs after S is what gives the clean end after Escape its
 * meaning.
 */
#include "support/userprocess.h"
#include "support/virtualdisplay.h"

#include <QtTest>

// The real executable on a virtual desktop with two screens, driven with
// xdotool and read back with xclip, as a user would.
class TestScreensaver : public QObject
{
    Q_OBJECT

private slots:
    void coversEveryScreenCopiesAFrameAndEndsOnAKey();
};

void TestScreensaver::coversEveryScreenCopiesAFrameAndEndsOnAKey()
{
    // The screens differ in size, so each window can be matched to its screen by size alone.
    VirtualDisplay display({QSize(800, 600), QSize(640, 480)});
    QVERIFY(display.isRunning());
    UserProcess saver;
    saver.start(display, {QStringLiteral("/s")});

    const QStringList windows = saver.waitForWindows(display, 2);
    QCOMPARE(windows.size(), 2);
    QList<QSize> sizes;
    for (const QString &window : windows) {
        const QString geometry = QString::fromLatin1(
            display.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window}));
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
        QVERIFY2(match.hasMatch(), qPrintable(geometry));
        sizes << QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    // The windows may be listed in either order, so membership is checked. Both indices in the
    // message are valid because the count of two was verified above.
    QVERIFY2(sizes.contains(QSize(800, 600)) && sizes.contains(QSize(640, 480)),
             qPrintable(QStringLiteral("%1x%2, %3x%4").arg(sizes[0].width()).arg(sizes[0].height())
                            .arg(sizes[1].width()).arg(sizes[1].height())));

    QTest::qWait(1500);
    // A single move stays below the twelfth, which would quit.
    display.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("300")});
    display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("s")});
    QByteArray png;
    // Polls until data arrives, with up to 50 waits of 200 ms, about ten seconds plus the time
    // xclip takes.
    for (int tries = 0; tries < 50 && png.isEmpty(); ++tries) {
        QTest::qWait(200);
        png = display.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                     QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
    }
    const QImage frame = QImage::fromData(png, "PNG");
    QVERIFY2(!frame.isNull(), "no PNG on the clipboard");
    // Either window may have received the key, so either screen size is accepted.
    QVERIFY(frame.size() == QSize(800, 600) || frame.size() == QSize(640, 480));
    QCOMPARE(saver.process().state(), QProcess::Running);

    display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(5000));
    // A session that only shows the screensaver must not leave a settings file behind.
    QVERIFY(!QFile::exists(saver.filePath(QStringLiteral("Velmora.ini"))));
}

QTEST_GUILESS_MAIN(TestScreensaver)
#include "tst_screensaver.moc"
