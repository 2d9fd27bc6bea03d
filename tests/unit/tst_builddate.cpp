/*
 * Feeds tables of texts and dates to the parser of the compiler's date and to the function that
 * words the build's age. The age function is given today's date as an argument, so its rows don't
 * depend on the clock; one test alone compares the real build date with the current day. The
 * program has its own main because the locale must be set before Qt starts.
 */
#include "dialogs/builddate.h"

#include <QtTest>

// How the settings dialog reads the compiler's date and tells the build's age.
class TestBuildDate : public QObject
{
    Q_OBJECT

private slots:
    void readsTheCompilersDate_data();
    void readsTheCompilersDate();
    void thisBuildHasAPastDate();
    void tellsTheBuildsAge_data();
    void tellsTheBuildsAge();
};

void TestBuildDate::readsTheCompilersDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    // The compiler's date pads a one-digit day with a second space, so the text has the same
    // length for every day.
    QTest::newRow("one-digit day") << "May  2 2021" << QDate(2021, 5, 2);
    QTest::newRow("two-digit day") << "May 12 2021" << QDate(2021, 5, 12);
    const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Day 28 exists in every month, so each name can be tried with the same day.
    for (int month = 1; month <= 12; ++month) {
        QTest::addRow("%s", months[month - 1])
            << QStringLiteral("%1 28 2024").arg(QLatin1String(months[month - 1])) << QDate(2024, month, 28);
    }
    QTest::newRow("leap day") << "Feb 29 2024" << QDate(2024, 2, 29);

    // From here on the expected date is a null QDate, which stands for text that is refused.
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("month in lower case") << "may  2 2021" << QDate();
    QTest::newRow("unknown month") << "Mai  2 2021" << QDate();
    QTest::newRow("day that does not exist") << "Feb 30 2021" << QDate();
    QTest::newRow("day that is no number") << "May xx 2021" << QDate();
    QTest::newRow("year that is no number") << "May  2 20x1" << QDate();
    QTest::newRow("no year") << "May  2" << QDate();
    QTest::newRow("more than a date") << "May  2 2021 12:00:00" << QDate();
}

void TestBuildDate::readsTheCompilersDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(parseBuildDate(text), date);
}

void TestBuildDate::thisBuildHasAPastDate()
{
    // Validity is checked first because a null date sorts before every real one and would pass the
    // comparison below.
    QVERIFY(buildDate().isValid());
    QVERIFY(buildDate() <= QDate::currentDate());
}

void TestBuildDate::tellsTheBuildsAge_data()
{
    QTest::addColumn<QDate>("built");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");

    const QDate built(2021, 5, 2);
    QTest::newRow("today") << built << built << "Built today, Sunday, 2 May 2021";
    QTest::newRow("yesterday") << built << built.addDays(1) << "Built yesterday, Sunday, 2 May 2021";
    QTest::newRow("yesterday, last year") << QDate(2020, 12, 31) << QDate(2021, 1, 1)
                                          << "Built yesterday, Thursday, 31 December 2020";
    QTest::newRow("two days ago") << built << built.addDays(2) << "Built on Sunday, 2 May 2021, 2 days ago";
    QTest::newRow("30 days ago") << built << QDate(2021, 6, 1) << "Built on Sunday, 2 May 2021, 30 days ago";
    // Three years of 365 days plus 29 February 2024 make 1096, the one number here long enough for
    // a locale to put a separator in.
    QTest::newRow("three years ago, no digit grouping")
        << built << QDate(2024, 5, 2) << "Built on Sunday, 2 May 2021, 1096 days ago";
    // A build date in the future gets no age at all, rather than a negative number of days.
    QTest::newRow("clock set before the build") << built << built.addDays(-3) << "Built on Sunday, 2 May 2021";
}

void TestBuildDate::tellsTheBuildsAge()
{
    QFETCH(QDate, built);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QCOMPARE(buildLabelText(built, today), text);
}

// Day and month names come from the system locale: English ones, whatever
// the machine's language.
int main(int argc, char **argv)
{
    // Has to happen before Qt first looks up the system locale. LC_ALL overrides the other locale
    // variables.
    qputenv("LC_ALL", "C");
    QCoreApplication application(argc, argv);
    TestBuildDate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_builddate.moc"
