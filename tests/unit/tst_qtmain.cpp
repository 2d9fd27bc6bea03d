/*
 * Feeds mouse, key and wheel events to the scene window and the white window and checks which of
 * them make the application quit. The helpers build one event and deliver it straight to the
 * widget, and quits() wraps that step to learn whether a quit followed. Rows carry a white flag
 * that newWindow() turns into one class or the other, so both are held to the same expectations.
 * Windows are made afresh for each row, because a window counts the moves it has had.
 * initTestCase() runs before the other tests, so the application settings are in place when the
 * first window is built.
 */
#include "app/applicationsettings.h"
#include "support/x/quitting.h"
#include "support/frames/frames.h"
#include "saver/qtmain.h"
#include "saver/qtwhitemain.h"

#include <QClipboard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// True when the input asked the application to quit.
bool quits(const std::function<void()> &input)
{
    return quitsWithin(300, input);
}

void move(QWidget *window, int step)
{
    // Each step lands one pixel further right, from (10, 10) at step 0 to (21, 10) at step 11, so
    // successive moves never repeat a position.
    const QPoint at(10 + step, 10);
    QMouseEvent event(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once and takes no ownership, so the event can live on the stack.
    QApplication::sendEvent(window, &event);
}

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

// The scene's window or, as where the system's OpenGL cannot draw the
// scenes, its white one: both end alike.
std::unique_ptr<QWidget> newWindow(bool white)
{
    // Either class is handed out as a QWidget, whose virtual destructor lets the pointer delete it
    // properly.
    if (white)
        return std::make_unique<QtWhiteMain>();
    return std::make_unique<QtMain>(nullptr);
}

void addSceneAndWhiteRows()
{
    QTest::addColumn<bool>("white");
    QTest::newRow("scene") << false;
    QTest::newRow("white") << true;
}

} // namespace

// Qt Test can only carry this type in a data column, and QFETCH it again, once it is known to the
// meta-type system.
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)

class TestQtMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hidesThePointerAndTakesInput_data();
    void hidesThePointerAndTakesInput();
    void twelfthMoveQuits_data();
    void twelfthMoveQuits();
    void movesAreCountedPerWindow();
    void sCopiesTheFrameAndKeepsRunning_data();
    void sCopiesTheFrameAndKeepsRunning();
    void otherInputQuits_data();
    void otherInputQuits();
    void releasesAndWheelAreIgnored_data();
    void releasesAndWheelAreIgnored();
};

// The windows run in the application the program itself sets up.
void TestQtMain::initTestCase()
{
    applyApplicationSettings();
}

void TestQtMain::hidesThePointerAndTakesInput_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("className");
    QTest::newRow("scene") << false << "QtMain";
    QTest::newRow("white") << true << "QtWhiteMain";
}

void TestQtMain::hidesThePointerAndTakesInput()
{
    QFETCH(bool, white);
    QFETCH(QString, className);
    const std::unique_ptr<QWidget> window = newWindow(white);
    QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(window->focusPolicy(), Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and bare moves such as those
    // from move() would not count.
    QVERIFY(window->hasMouseTracking());
    QVERIFY(window->isWindow());
    // The meta-object names the real class behind the QWidget pointer, which shows that
    // newWindow() built the one the row asks for.
    QCOMPARE(QString::fromLatin1(window->metaObject()->className()), className);
}

void TestQtMain::twelfthMoveQuits_data()
{
    addSceneAndWhiteRows();
}

void TestQtMain::twelfthMoveQuits()
{
    QFETCH(bool, white);
    const std::unique_ptr<QWidget> window = newWindow(white);
    // Steps 0 to 10 are the first eleven moves and must leave the application running. Step 11 is
    // the twelfth and quits, and step 12 shows that the limit is a threshold: later moves ask to
    // quit again.
    for (int i = 0; i < 11; ++i)
        QVERIFY(!quits([&] { move(window.get(), i); }));
    QVERIFY(quits([&] { move(window.get(), 11); }));
    QVERIFY(quits([&] { move(window.get(), 12); }));
}

void TestQtMain::movesAreCountedPerWindow()
{
    QtMain first(nullptr);
    QtMain second(nullptr);
    // The moves alternate, so a count shared by both windows would reach twelve at the second
    // window's move with i = 5 and fail there.
    for (int i = 0; i < 11; ++i) {
        QVERIFY(!quits([&] { move(&first, i); }));
        QVERIFY(!quits([&] { move(&second, i); }));
    }
    QVERIFY(quits([&] { move(&second, 11); }));
}

void TestQtMain::sCopiesTheFrameAndKeepsRunning_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<int>("modifiers");
    // The modifiers travel as int, a type Qt Test already knows, and are turned back into flags
    // when the key is sent.
    QTest::newRow("plain") << false << int(Qt::NoModifier);
    QTest::newRow("shift held") << false << int(Qt::ShiftModifier);
    QTest::newRow("control held") << false << int(Qt::ControlModifier);
    QTest::newRow("white") << true << int(Qt::NoModifier);
}

void TestQtMain::sCopiesTheFrameAndKeepsRunning()
{
    QFETCH(bool, white);
    QFETCH(int, modifiers);
    // An image left by the row before would otherwise pass for this row's copy.
    QGuiApplication::clipboard()->clear();
    const std::unique_ptr<QWidget> window = newWindow(white);
    window->setGeometry(0, 0, 120, 80);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QVERIFY(!quits([&] { key(window.get(), Qt::Key_S, Qt::KeyboardModifiers(modifiers)); }));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(120, 80));
    // Zero is fully transparent black, the value of a pixel nobody drew. Opaque black is
    // 0xff000000 and would still pass.
    QVERIFY(copied.pixel(60, 40) != 0);
    // Works both ways: the white window must copy pure white, and the scene must copy anything but
    // that.
    QCOMPARE(isPlain(copied, qRgb(255, 255, 255)), white);
}

void TestQtMain::otherInputQuits_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<std::function<void(QWidget *)>>("input");
    using Input = std::function<void(QWidget *)>;
    const QList<QPair<const char *, Input>> inputs{
        {"Escape", [](QWidget *w) { key(w, Qt::Key_Escape); }},
        {"A", [](QWidget *w) { key(w, Qt::Key_A); }},
        {"Space", [](QWidget *w) { key(w, Qt::Key_Space); }},
        {"Shift alone", [](QWidget *w) { key(w, Qt::Key_Shift, Qt::ShiftModifier); }},
        {"Control alone", [](QWidget *w) { key(w, Qt::Key_Control, Qt::ControlModifier); }},
        {"left click", [](QWidget *w) { press(w, QEvent::MouseButtonPress, Qt::LeftButton); }},
        {"right click", [](QWidget *w) { press(w, QEvent::MouseButtonPress, Qt::RightButton); }},
        {"middle click", [](QWidget *w) { press(w, QEvent::MouseButtonPress, Qt::MiddleButton); }},
        {"double-click", [](QWidget *w) { press(w, QEvent::MouseButtonDblClick, Qt::LeftButton); }},
    };
    // Nine inputs for two windows make 18 rows; the suffix keeps their names apart.
    for (const bool white : {false, true})
        for (const auto &input : inputs)
            QTest::addRow("%s%s", input.first, white ? ", white" : "") << white << input.second;
}

void TestQtMain::otherInputQuits()
{
    QFETCH(bool, white);
    QFETCH(std::function<void(QWidget *)>, input);
    const std::unique_ptr<QWidget> window = newWindow(white);
    QVERIFY(quits([&] { input(window.get()); }));
}

void TestQtMain::releasesAndWheelAreIgnored_data()
{
    addSceneAndWhiteRows();
}

void TestQtMain::releasesAndWheelAreIgnored()
{
    QFETCH(bool, white);
    const std::unique_ptr<QWidget> window = newWindow(white);
    // All three events go to one window in a single run, so a quit caused by any of them fails the
    // row.
    QVERIFY(!quits([&] {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &release);
        press(window.get(), QEvent::MouseButtonRelease, Qt::LeftButton);
        // An angle delta of 120 is one notch of an ordinary mouse wheel.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.get(), &wheel);
    }));
}

QTEST_MAIN(TestQtMain)
#include "tst_qtmain.moc"
