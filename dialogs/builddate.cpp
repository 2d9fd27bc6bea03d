#include "dialogs/builddate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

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
    // language the dialogs are shown in.
    //: The build date's format (QDate::toString): dddd the day's name, d the
    //: day, MMMM the month's name, yyyy the year; 'quoted' text is kept.
    const QString date = QLocale().toString(built, QCoreApplication::translate("QtSettings", "dddd, d MMMM yyyy"));
    // A clock set before the build date: no count of days would make sense.
    if (days < 0)
        return QCoreApplication::translate("QtSettings", "Built on %1").arg(date);
    if (days == 0)
        return QCoreApplication::translate("QtSettings", "Built today, %1").arg(date);
    if (days == 1)
        return QCoreApplication::translate("QtSettings", "Built yesterday, %1").arg(date);
    return QCoreApplication::translate("QtSettings", "Built on %1, %2 days ago").arg(date).arg(days);
}
