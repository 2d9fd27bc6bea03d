#include "dialogs/builddate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <limits>

QDate buildDate()
{
    return parseBuildDate(QString::fromLatin1(__DATE__));
}

QDate parseBuildDate(const QString &compilerDate)
{
    static const QStringList months{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

    const QStringList parts = compilerDate.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return QDate();
    // Month 0 and text that is no number (0 too) make the date invalid.
    return QDate(parts.at(2).toInt(), months.indexOf(parts.at(0)) + 1, parts.at(1).toInt());
}

// The texts are the settings dialog's, so they share its translation context.
QString buildLabelText(const QDate &built, const QDate &today)
{
    const qint64 days = built.daysTo(today);
    // Day and month names come from the default locale, which follows the
    // language the dialogs are shown in. English keeps its own pattern;
    // every other language writes the date as its locale does, which no
    // translation can get wrong.
    const QLocale locale;
    const QString pattern = locale.language() == QLocale::English ? QStringLiteral("dddd, d MMMM yyyy")
                                                                  : locale.dateFormat(QLocale::LongFormat);
    const QString date = locale.toString(built, pattern);
    // A clock set before the build date: no count of days would make sense.
    if (days < 0)
        return QCoreApplication::translate("QtSettings", "Built on %1").arg(date);
    if (days == 0)
        return QCoreApplication::translate("QtSettings", "Built today, %1").arg(date);
    if (days == 1)
        return QCoreApplication::translate("QtSettings", "Built yesterday, %1").arg(date);
    // The count also picks the language's plural form. No real clock is
    // more days past a build than an int holds; a forged one reads the cap.
    const int count = int(qMin<qint64>(days, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("QtSettings", "Built on %1, %n days ago", nullptr, count).arg(date);
}
