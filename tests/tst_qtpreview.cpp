#include "support/previewhost.h"
#include "windows/qtpreview.h"

#include <QtTest>

namespace {

// Shows the handle the preview took and which timers tick.
class PreviewProbe : public QtPreview
{
public:
    explicit PreviewProbe(const QString &text) : QtPreview(text, nullptr) {}
    hostwindow::Handle handle() const { return hostWindow; }
    QSet<int> tickingTimers;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        tickingTimers.insert(event->timerId());
        QtPreview::timerEvent(event);
    }
};

// The application's own loop, until the preview ends it (status 0) or the
// guard does (status 1).
int runUntilQuit(int guardMs)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(guardMs);
    return QCoreApplication::exec();
}

QProcessEnvironment ownDisplay()
{
    return QProcessEnvironment::systemEnvironment();
}

} // namespace

class TestQtPreview : public QObject
{
    Q_OBJECT

private slots:
    void takesTheHandleFromDecimalText_data();
    void takesTheHandleFromDecimalText();
    void fillsTheHostsClientArea();
    void takesTheSizeHintWhenTheHostHasNoSize();
    void endsOnceTheHostIsGone();
    void everyShowStartsAnotherTimer();
    void givesUpOnAHandleThatNamesNoWindow_data();
    void givesUpOnAHandleThatNamesNoWindow();
};

void TestQtPreview::takesTheHandleFromDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("handle");
    QTest::newRow("decimal") << QStringLiteral("4711") << quint64(4711);
    QTest::newRow("hexadecimal") << QStringLiteral("0x1267") << quint64(0);
    QTest::newRow("trailing letters") << QStringLiteral("12ab") << quint64(0);
    QTest::newRow("empty") << QString() << quint64(0);
    QTest::newRow("beyond 64 bits") << QStringLiteral("99999999999999999999") << quint64(0);
    // Taken as it is: no window has such a handle, so the preview gives up.
    QTest::newRow("negative") << QStringLiteral("-4711") << quint64(-4711);
}

void TestQtPreview::takesTheHandleFromDecimalText()
{
    QFETCH(QString, text);
    QFETCH(quint64, handle);
    QCOMPARE(quint64(PreviewProbe(text).handle()), handle);
}

void TestQtPreview::fillsTheHostsClientArea()
{
    PreviewHost host(ownDisplay(), QSize(320, 200));
    QVERIFY(!host.window().isEmpty());
    PreviewProbe preview(host.window());
    QCOMPARE(preview.size(), QSize(320, 200));
    // The size is taken once: a host that grows later keeps the old size.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), host.window(),
                                                  QStringLiteral("400"), QStringLiteral("300")});
    preview.show();
    QTest::qWait(300);

    const QList<PreviewHost::Child> children = host.children();
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.at(0).id, quint64(preview.winId()));
    QCOMPARE(children.at(0).geometry, QRect(0, 0, 320, 200));
}

void TestQtPreview::takesTheSizeHintWhenTheHostHasNoSize()
{
    PreviewProbe preview(QStringLiteral("0"));
    QCOMPARE(preview.size(), preview.sizeHint());
}

void TestQtPreview::endsOnceTheHostIsGone()
{
    PreviewHost host(ownDisplay(), QSize(160, 100));
    PreviewProbe preview(host.window());
    preview.show();
    QTimer::singleShot(1000, &preview, [&host] { QVERIFY(host.destroyWindow()); });
    QCOMPARE(runUntilQuit(10000), 0);
}

// Two shows, two 1000 ms timers, both ticking beside the renderer's own.
void TestQtPreview::everyShowStartsAnotherTimer()
{
    PreviewHost host(ownDisplay(), QSize(160, 100));
    PreviewProbe preview(host.window());
    preview.show();
    QTest::qWait(200);
    preview.hide();
    preview.show();
    QTRY_COMPARE_WITH_TIMEOUT(preview.tickingTimers.size(), 3, 5000);
}

void TestQtPreview::givesUpOnAHandleThatNamesNoWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("not a number") << QStringLiteral("12ab");
    QTest::newRow("negative") << QStringLiteral("-4711");
    PreviewHost gone(ownDisplay(), QSize(160, 100));
    QVERIFY(gone.destroyWindow());
    QTest::newRow("destroyed window") << gone.window();
}

void TestQtPreview::givesUpOnAHandleThatNamesNoWindow()
{
    QFETCH(QString, text);
    PreviewProbe preview(text);
    preview.show();
    QCOMPARE(runUntilQuit(20000), 0);
}

QTEST_MAIN(TestQtPreview)
#include "tst_qtpreview.moc"
