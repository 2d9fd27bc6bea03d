/*
 * Checks how a QtPreview finds its host window from a text, takes its size from it and makes the
 * application quit when there is no such window or it disappears. PreviewHost supplies the host,
 * gives its id as text and lists its child windows, among which isInside looks for the preview.
 * The id is known only once a host exists, so the parsing rows hold functions that turn an id into
 * text, and the test calls them after creating the host.
 */
#include "support/previewhost.h"
#include "support/quitting.h"
#include "windows/qtpreview.h"

#include <QtTest>

#include <functional>

namespace {

// Counts the timers that tick.
class TimerCountingPreview : public QtPreview
{
public:
    explicit TimerCountingPreview(const QString &text) : QtPreview(text, nullptr) {}
    // A set, because a repeating timer delivers its id again and again but must count once.
    QSet<int> tickingTimers;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        tickingTimers.insert(event->timerId());
        // The event has to be passed on, or the preview's own timers would tick without effect.
        QtPreview::timerEvent(event);
    }
};

// Window ids mean something only on one display, so the host gets the test's environment
// unchanged.
QProcessEnvironment ownDisplay()
{
    return QProcessEnvironment::systemEnvironment();
}

bool isInside(const QtPreview &preview, const PreviewHost &host)
{
    // winId() creates the native window if there is none yet, so this also works for a preview
    // that was never shown.
    for (const PreviewHost::Child &child : host.children())
        if (child.id == quint64(preview.winId()))
            return true;
    return false;
}

// The window id plus 2^64, in decimal: a parser that wraps around reads the
// id itself.
QString beyond64Bits(quint64 window)
{
    // The sum does not fit in 64 bits, so it is built as two decimal halves, the lower one of ten
    // digits. Window 4194305 gives low 3713745921 and high 1844674407, which join to
    // 18446744073713745921.
    const quint64 tenDigits = 10000000000ULL; // 2^64 = 1844674407 3709551616
    const quint64 low = 3709551616ULL + window % tenDigits;
    // The last term carries into the upper half. It is 0 or 1, since low stays below 13709551616.
    const quint64 high = 1844674407ULL + window / tenDigits + low / tenDigits;
    // The lower half is padded to ten digits, or its leading zeros would vanish: window 6290448384
    // makes low exactly 10000000000, which carries 1 and leaves ten zeros.
    return QString::number(high) + QStringLiteral("%1").arg(low % tenDigits, 10, 10, QLatin1Char('0'));
}

using HandleText = std::function<QString(quint64 window)>;

} // namespace

Q_DECLARE_METATYPE(HandleText)

class TestQtPreview : public QObject
{
    Q_OBJECT

private slots:
    void takesTheHostFromDecimalOrHexadecimalText_data();
    void takesTheHostFromDecimalOrHexadecimalText();
    void fillsTheHostsClientArea();
    void takesTheSizeHintWhenTheHostHasNoSize();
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
    // An id such as 0x400001 becomes "400001" here, a valid decimal number for a different window,
    // so the preview must not end up in this host.
    QTest::newRow("hexadecimal without 0x") << HandleText([](quint64 window) { return QString::number(window, 16); })
                                            << false;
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
    // The host's own text is decimal, which toULongLong reads by default. The preview is not
    // shown, so it must join the host during construction.
    const QtPreview preview(text(host.window().toULongLong()), nullptr);
    QCOMPARE(isInside(preview, host), inside);
}

void TestQtPreview::fillsTheHostsClientArea()
{
    PreviewHost host(ownDisplay(), QSize(320, 200));
    QVERIFY(!host.window().isEmpty());
    QtPreview preview(host.window(), nullptr);
    QCOMPARE(preview.size(), QSize(320, 200));
    // The size is taken once: a host that grows later keeps the old size.
    host.resizeWindow(QSize(400, 300));
    preview.show();
    // Gives a late resize time to arrive before the geometry is compared with the original size.
    QTest::qWait(300);

    const QList<PreviewHost::Child> children = host.children();
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.at(0).id, quint64(preview.winId()));
    QCOMPARE(children.at(0).geometry, QRect(0, 0, 320, 200));
}

void TestQtPreview::takesTheSizeHintWhenTheHostHasNoSize()
{
    const QtPreview preview(QStringLiteral("0"), nullptr);
    QCOMPARE(preview.size(), preview.sizeHint());
}

void TestQtPreview::endsOnceTheHostIsGone()
{
    PreviewHost host(ownDisplay(), QSize(160, 100));
    QtPreview preview(host.window(), nullptr);
    preview.show();
    // The single shot needs a running event loop, so the host is destroyed only while quitsWithin
    // is waiting. With the preview as context object, the call is dropped if the preview goes
    // first.
    QTimer::singleShot(1000, &preview, [&host] { QVERIFY(host.destroyWindow()); });
    QVERIFY(quitsWithin(10000));
}

// Two shows, two 1000 ms timers, both ticking beside the renderer's own.
void TestQtPreview::everyShowStartsAnotherTimer()
{
    PreviewHost host(ownDisplay(), QSize(160, 100));
    TimerCountingPreview preview(host.window());
    preview.show();
    QTest::qWait(200);
    preview.hide();
    preview.show();
    // Three distinct ids are expected: one for each show and the renderer's. Hiding in between
    // must not stop the first one, and the timeout leaves room for several 1000 ms ticks.
    QTRY_COMPARE_WITH_TIMEOUT(preview.tickingTimers.size(), 3, 5000);
}

void TestQtPreview::givesUpOnAHandleThatNamesNoWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("not a number") << QStringLiteral("12ab");
    // Taken as it is, far past any window id.
    QTest::newRow("negative") << QStringLiteral("-4711");
    // A real id that has gone stale: the host is created and destroyed here, and the row relies on
    // window() still returning the id afterwards.
    PreviewHost gone(ownDisplay(), QSize(160, 100));
    QVERIFY(gone.destroyWindow());
    QTest::newRow("destroyed window") << gone.window();
}

void TestQtPreview::givesUpOnAHandleThatNamesNoWindow()
{
    QFETCH(QString, text);
    QtPreview preview(text, nullptr);
    preview.show();
    QVERIFY(quitsWithin(20000));
}

QTEST_MAIN(TestQtPreview)
#include "tst_qtpreview.moc"
