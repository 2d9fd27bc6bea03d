/*
 * Sends synthesized mouse, key and wheel events straight to a QtMain window and checks which of
 * them make the application quit. The helpers move, press and key each build one event and deliver
 * it with sendEvent, so the window has handled it before they return. A test wraps such a call in
 * a lambda and hands it to quits, which reports the outcome. Each test builds its own windows, so
 * a count of moves starts afresh there.
 */
#include "app/applicationsettings.h"
#include "support/quitting.h"
#include "windows/qtmain.h"

#include <QClipboard>
#include <QtTest>

#include <functional>

namespace {

// True when the input asked the application to quit.
bool quits(const std::function<void()> &input)
{
    return quitsWithin(300, input);
}

// The step shifts the x coordinate, so successive moves land on different points: step 0 gives
// (10, 10) and step 11 gives (21, 10). No button is held.
void move(QWidget *window, int step)
{
    const QPoint at(10 + step, 10);
    QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// The type decides whether this is a press, a double-click or a release. The button is passed
// twice, as the one that caused the event and as the one held.
void press(QWidget *window, QEvent::Type type, Qt::MouseButton button)
{
    const QPoint at(5, 5);
    QMouseEvent event(type, at, window->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

void key(QWidget *window, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(window, &event);
}

} // namespace

// Lets addColumn and QFETCH carry this function type. The macro specializes a Qt template, so it
// has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)

class TestQtMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hidesThePointerAndTakesInput();
    void twelfthMoveQuits();
    void movesAreCountedPerWindow();
    void sCopiesTheFrameAndKeepsRunning_data();
    void sCopiesTheFrameAndKeepsRunning();
    void otherInputQuits_data();
    void otherInputQuits();
    void releasesAndWheelAreIgnored();
};

// The windows run in the application the program itself sets up.
void TestQtMain::initTestCase()
{
    // Qt Test calls this slot once before the first test, when QTEST_MAIN has already built the
    // QApplication.
    applyApplicationSettings();
}

void TestQtMain::hidesThePointerAndTakesInput()
{
    // The window is never shown, so these properties must already hold after construction. Without
    // mouse tracking, Qt would deliver moves only while a button is down.
    QtMain window(nullptr);
    QCOMPARE(window.cursor().shape(), Qt::BlankCursor);
    QCOMPARE(window.focusPolicy(), Qt::StrongFocus);
    QVERIFY(window.hasMouseTracking());
    QCOMPARE(QString::fromLatin1(window.metaObject()->className()), QStringLiteral("QtMain"));
}

void TestQtMain::twelfthMoveQuits()
{
    QtMain window(nullptr);
    // Steps 0 to 10 are eleven moves that must not quit. Step 11 is the twelfth and must, and step
    // 12 shows that moves past the limit still ask to quit.
    for (int i = 0; i < 11; ++i)
        QVERIFY(!quits([&] { move(&window, i); }));
    QVERIFY(quits([&] { move(&window, 11); }));
    QVERIFY(quits([&] { move(&window, 12); }));
}

void TestQtMain::movesAreCountedPerWindow()
{
    QtMain first(nullptr);
    QtMain second(nullptr);
    // The moves alternate, so a count shared by both windows would reach twelve at i = 5, on the
    // second window's move, and fail there.
    for (int i = 0; i < 11; ++i) {
        QVERIFY(!quits([&] { move(&first, i); }));
        QVERIFY(!quits([&] { move(&second, i); }));
    }
    QVERIFY(quits([&] { move(&second, 11); }));
}

void TestQtMain::sCopiesTheFrameAndKeepsRunning_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("shift held") << int(Qt::ShiftModifier);
    QTest::newRow("control held") << int(Qt::ControlModifier);
}

void TestQtMain::sCopiesTheFrameAndKeepsRunning()
{
    QFETCH(int, modifiers);
    // An image left by an earlier row would otherwise pass for this row's copy.
    QGuiApplication::clipboard()->clear();
    QtMain window(nullptr);
    window.setGeometry(0, 0, 120, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!quits([&] { key(&window, Qt::Key_S, Qt::KeyboardModifiers(modifiers)); }));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(120, 80));
    // Opaque black is 0xff000000 and passes; only a pixel that is zero in alpha and colour alike
    // fails.
    QVERIFY(copied.pixel(60, 40) != 0);
}

void TestQtMain::otherInputQuits_data()
{
    QTest::addColumn<std::function<void(QWidget *)>>("input");
    using Input = std::function<void(QWidget *)>;
    // The row operator takes the column type from its argument, so each lambda is wrapped in
    // Input; a bare closure type would not match the column.
    QTest::newRow("Escape") << Input([](QWidget *w) { key(w, Qt::Key_Escape); });
    QTest::newRow("A") << Input([](QWidget *w) { key(w, Qt::Key_A); });
    QTest::newRow("Space") << Input([](QWidget *w) { key(w, Qt::Key_Space); });
    // A modifier key arrives as a key press of its own and quits, whereas the same modifier held
    // during S does not.
    QTest::newRow("Shift alone") << Input([](QWidget *w) { key(w, Qt::Key_Shift, Qt::ShiftModifier); });
    QTest::newRow("Control alone") << Input([](QWidget *w) { key(w, Qt::Key_Control, Qt::ControlModifier); });
    QTest::newRow("left click") << Input([](QWidget *w) { press(w, QEvent::MouseButtonPress, Qt::LeftButton); });
    QTest::newRow("right click") << Input([](QWidget *w) { press(w, QEvent::MouseButtonPress, Qt::RightButton); });
    QTest::newRow("middle click") << Input([](QWidget *w) { press(w, QEvent::MouseButtonPress, Qt::MiddleButton); });
    QTest::newRow("double-click") << Input([](QWidget *w) { press(w, QEvent::MouseButtonDblClick, Qt::LeftButton); });
}

void TestQtMain::otherInputQuits()
{
    QFETCH(std::function<void(QWidget *)>, input);
    QtMain window(nullptr);
    QVERIFY(quits([&] { input(&window); }));
}

void TestQtMain::releasesAndWheelAreIgnored()
{
    QtMain window(nullptr);
    QVERIFY(!quits([&] {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
        press(&window, QEvent::MouseButtonRelease, Qt::LeftButton);
        // An angle delta of 120 is one notch of a common mouse wheel. All three events share one
        // check, so a quit caused by any of them fails the test.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window, &wheel);
    }));
}

QTEST_MAIN(TestQtMain)
#include "tst_qtmain.moc"
