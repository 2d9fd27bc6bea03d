/*
 * Places previews inside a window made by PreviewHost and checks how they find it, fill it and end
 * with it. The host's id travels as text through hostWindowFor() to a handle, the preview is built
 * on that handle, and the host is then asked for its child windows, their geometry and a picture.
 * Where a test has both, the host is declared before the preview, so the preview is destroyed
 * first. Tests on a lost or unknown host show the preview and wait for the application to quit.
 */
#include "app/startmode.h"
#include "support/frames/frames.h"
#include "support/x/polling.h"
#include "support/x/previewhost.h"
#include "support/x/quitting.h"
#include "saver/qthosted.h"
#include "saver/qtwhitepreview.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Counts the timers that tick.
class TimerCountingPreview : public QtPreview
{
public:
    explicit TimerCountingPreview(const QString &text) : QtPreview(hostWindowFor(text), nullptr) {}
    // A set of ids, so a timer that ticks repeatedly still counts once.
    QSet<int> tickingTimers;

protected:
    // The id is noted first and the event then passed on, since the base class needs its ticks to
    // do its own work.
    void timerEvent(QTimerEvent *event) override
    {
        tickingTimers.insert(event->timerId());
        QtPreview::timerEvent(event);
    }
};

QProcessEnvironment ownDisplay()
{
    return QProcessEnvironment::systemEnvironment();
}

// Compares native window ids. winId() creates the native window if there is none yet, so the
// preview need not be shown before asking.
bool isInside(const QWidget &preview, const PreviewHost &host)
{
    for (const PreviewHost::Child &child : host.children())
        if (child.id == quint64(preview.winId()))
            return true;
    return false;
}

// The scene's preview or, as where the system's OpenGL cannot draw the
// scenes, its white one; following the host as X hosts' windows are
// followed, or keeping the size taken first.
std::unique_ptr<QWidget> newPreview(bool white, const QString &text, HostTie::Size size = HostTie::Size::Kept)
{
    // The white preview takes the size rule as an argument, while the scene has a class for each
    // rule: QtHosted follows the host and QtPreview keeps the first size.
    const hostwindow::Handle host = hostWindowFor(text);
    if (white)
        return std::make_unique<QtWhitePreview>(host, size);
    if (size == HostTie::Size::Followed)
        return std::make_unique<QtHosted>(host, nullptr);
    return std::make_unique<QtPreview>(host, nullptr);
}

void addSceneAndWhiteRows()
{
    QTest::addColumn<bool>("white");
    QTest::newRow("scene") << false;
    QTest::newRow("white") << true;
}

// The window id plus 2^64, in decimal: a parser that wraps around reads the
// id itself.
QString beyond64Bits(quint64 window)
{
    // The sum is done in two halves because 2^64 itself does not fit in 64 bits. For window 5, low
    // is 3709551621 and high stays 1844674407, giving 18446744073709551621.
    const quint64 tenDigits = 10000000000ULL; // 2^64 = 1844674407 3709551616
    const quint64 low = 3709551616ULL + window % tenDigits;
    // low / tenDigits is the carry, 0 or 1.
    const quint64 high = 1844674407ULL + window / tenDigits + low / tenDigits;
    // The lower half is padded to ten digits, or its leading zeros would vanish and the number
    // would shrink. Window 6290448384 makes low exactly 10000000000, so the carry raises high by
    // one and ten zeros follow it.
    return QString::number(high) + QStringLiteral("%1").arg(low % tenDigits, 10, 10, QLatin1Char('0'));
}

using HandleText = std::function<QString(quint64 window)>;

} // namespace

// Both types are used as data columns, which needs them declared as meta-types outside the unnamed
// namespace.
Q_DECLARE_METATYPE(HandleText)
Q_DECLARE_METATYPE(HostTie::Size)

class TestQtPreview : public QObject
{
    Q_OBJECT

private slots:
    void takesTheHostFromDecimalOrHexadecimalText_data();
    void takesTheHostFromDecimalOrHexadecimalText();
    void fillsTheHostsClientArea_data();
    void fillsTheHostsClientArea();
    void takesTheSizeHintWhenTheHostHasNoSize_data();
    void takesTheSizeHintWhenTheHostHasNoSize();
    void endsOnceTheHostIsGone_data();
    void endsOnceTheHostIsGone();
    void everyShowStartsAnotherTimer();
    void givesUpOnAHandleThatNamesNoWindow_data();
    void givesUpOnAHandleThatNamesNoWindow();
};

// Decimal, or hexadecimal after 0x as X hosts export their windows; each
// other text would name the host to a more lenient parser.
void TestQtPreview::takesTheHostFromDecimalOrHexadecimalText_data()
{
    QTest::addColumn<HandleText>("text");
    QTest::addColumn<bool>("inside");
    QTest::newRow("decimal") << HandleText([](quint64 window) { return QString::number(window); }) << true;
    QTest::newRow("hexadecimal") << HandleText([](quint64 window) { return QStringLiteral("0x") + QString::number(window, 16); })
                                 << true;
    QTest::newRow("hexadecimal in capitals")
        << HandleText([](quint64 window) { return QStringLiteral("0X") + QString::number(window, 16).toUpper(); }) << true;
    // Such text can consist of decimal digits alone: 0x1400007 becomes 1400007, a valid number
    // that names another window. Either way the preview must not end up in this host.
    QTest::newRow("hexadecimal without 0x") << HandleText([](quint64 window) { return QString::number(window, 16); })
                                            << false;
    // x and y are not hexadecimal digits, so they spoil the number; letters from a to f would only
    // make it a longer one.
    QTest::newRow("hexadecimal with trailing letters")
        << HandleText([](quint64 window) { return QStringLiteral("0x") + QString::number(window, 16) + QStringLiteral("xy"); })
        << false;
    QTest::newRow("trailing letters") << HandleText([](quint64 window) { return QString::number(window) + QStringLiteral("ab"); })
                                      << false;
    QTest::newRow("beyond 64 bits") << HandleText(beyond64Bits) << false;
    QTest::newRow("empty") << HandleText([](quint64) { return QString(); }) << false;
}

void TestQtPreview::takesTheHostFromDecimalOrHexadecimalText()
{
    QFETCH(HandleText, text);
    QFETCH(bool, inside);
    PreviewHost host(ownDisplay(), QSize(160, 100));
    QVERIFY(!host.window().isEmpty());
    // The preview is never shown here: being a child of the host must follow from construction
    // alone.
    const QtPreview preview(hostWindowFor(text(host.window().toULongLong())), nullptr);
    QCOMPARE(isInside(preview, host), inside);
}

// The control panel's preview takes the host's size once: a host that grows
// later keeps the old size. An X host's window is followed as it grows.
void TestQtPreview::fillsTheHostsClientArea_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<HostTie::Size>("size");
    QTest::addColumn<QSize>("grown");
    // The host grows to 500 by 300 in each row. Kept rows still expect 320 by 200 afterwards,
    // Followed rows the new size.
    QTest::newRow("scene") << false << HostTie::Size::Kept << QSize(320, 200);
    QTest::newRow("white") << true << HostTie::Size::Kept << QSize(320, 200);
    QTest::newRow("scene, hosted") << false << HostTie::Size::Followed << QSize(500, 300);
    QTest::newRow("white, hosted") << true << HostTie::Size::Followed << QSize(500, 300);
}

void TestQtPreview::fillsTheHostsClientArea()
{
    QFETCH(bool, white);
    QFETCH(HostTie::Size, size);
    QFETCH(QSize, grown);
    PreviewHost host(ownDisplay(), QSize(320, 200));
    QVERIFY(!host.window().isEmpty());
    const std::unique_ptr<QWidget> preview = newPreview(white, host.window(), size);
    QCOMPARE(preview->size(), QSize(320, 200));
    // The host grows after the preview was built but before it is shown, so a Kept preview that
    // took its size at show time would be caught.
    host.resizeWindow(QSize(500, 300));
    preview->show();
    // True only if the host has exactly one child, it is this preview, and it sits at the top left
    // corner with the given size.
    const auto fills = [&](const QSize &shown) {
        const QList<PreviewHost::Child> children = host.children();
        return children.size() == 1 && children.at(0).id == quint64(preview->winId())
            && children.at(0).geometry == QRect(QPoint(0, 0), shown);
    };
    QVERIFY(pollUntil([&] { return fills(grown); }, 5000));
    // Looks again after more than a second, so a size that is right at first and changes on a
    // later timer tick fails too.
    QTest::qWait(1500);
    QVERIFY(fills(grown));
    // Only the preview's own area is compared, because a host larger than a Kept preview shows its
    // own background around it.
    if (white)
        QVERIFY(isPlain(host.grab().copy(QRect(QPoint(0, 0), grown)), qRgb(255, 255, 255)));
}

void TestQtPreview::takesTheSizeHintWhenTheHostHasNoSize_data()
{
    addSceneAndWhiteRows();
}

void TestQtPreview::takesTheSizeHintWhenTheHostHasNoSize()
{
    QFETCH(bool, white);
    // "0" names no window, so there is no host size to take and the preview must fall back on its
    // hint, which for both kinds equals that of a plain renderer.
    const std::unique_ptr<QWidget> preview = newPreview(white, QStringLiteral("0"));
    QCOMPARE(preview->size(), preview->sizeHint());
    QCOMPARE(preview->sizeHint(), QtVelmora(nullptr).sizeHint());
}

void TestQtPreview::endsOnceTheHostIsGone_data()
{
    addSceneAndWhiteRows();
}

void TestQtPreview::endsOnceTheHostIsGone()
{
    QFETCH(bool, white);
    PreviewHost host(ownDisplay(), QSize(160, 100));
    const std::unique_ptr<QWidget> preview = newPreview(white, host.window());
    preview->show();
    // The preview is the timer's context object, so the callback is dropped should the preview go
    // first. The delay gives the preview time to run inside a living host before the window is
    // destroyed.
    QTimer::singleShot(1000, preview.get(), [&host] { QVERIFY(host.destroyWindow()); });
    QVERIFY(quitsWithin(10000));
}

// Two shows, two 1000 ms timers, both ticking beside the renderer's own.
void TestQtPreview::everyShowStartsAnotherTimer()
{
    PreviewHost host(ownDisplay(), QSize(160, 100));
    TimerCountingPreview preview(host.window());
    preview.show();
    // Shorter than one 1000 ms period, so the second show comes before the first show's timer has
    // ticked.
    QTest::qWait(200);
    preview.hide();
    preview.show();
    // Three ids are expected: one timer for each of the two shows, where hiding has not stopped
    // the first, and one from the renderer.
    QTRY_COMPARE_WITH_TIMEOUT(preview.tickingTimers.size(), 3, 5000);
}

void TestQtPreview::givesUpOnAHandleThatNamesNoWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("not a number") << QStringLiteral("12ab");
    // Taken as it is, far past any window id.
    QTest::newRow("negative") << QStringLiteral("-4711");
    // An invented number might happen to name a live window; the id of a window just destroyed
    // does not.
    PreviewHost gone(ownDisplay(), QSize(160, 100));
    QVERIFY(gone.destroyWindow());
    QTest::newRow("destroyed window") << gone.window();
}

void TestQtPreview::givesUpOnAHandleThatNamesNoWindow()
{
    QFETCH(QString, text);
    QtPreview preview(hostWindowFor(text), nullptr);
    preview.show();
    QVERIFY(quitsWithin(20000));
}

QTEST_MAIN(TestQtPreview)
#include "tst_qtpreview.moc"
