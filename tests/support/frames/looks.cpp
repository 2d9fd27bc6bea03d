/*
 * Boils a frame down to five averages and compares them with those of frames known to be good.
 * lookOf() does the measuring, unusualIn() derives the accepted ranges from the usual looks and
 * words each breach, and describe() prints a look for messages.
 */
#include "support/frames/looks.h"

#include <algorithm>
#include <functional>

namespace {

// Mean step between horizontal neighbours per channel, over rows `from` up to but not including
// `to`. A grey row of 0, 30, 30 gives 90 / (3 * 2 * 1) = 15. It needs two columns and one row at
// least, or the divisor is 0.
double detailOfRows(const QImage &frame, int from, int to)
{
    double sum = 0;
    for (int y = from; y < to; ++y)
        for (int x = 1; x < frame.width(); ++x) {
            const QRgb a = frame.pixel(x - 1, y);
            const QRgb b = frame.pixel(x, y);
            sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * (frame.width() - 1) * (to - from));
}

} // namespace

Look lookOf(const QImage &frame)
{
    Look look;
    const double pixels = double(frame.width()) * frame.height();
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            look.red += qRed(pixel) / pixels;
            look.green += qGreen(pixel) / pixels;
            look.blue += qBlue(pixel) / pixels;
        }
    // The middle row of an odd height goes to the water: of 5 rows, 2 are sky and 3 water.
    look.skyDetail = detailOfRows(frame, 0, frame.height() / 2);
    look.waterDetail = detailOfRows(frame, frame.height() / 2, frame.height());
    return look;
}

QString unusualIn(const Look &look, const QList<Look> &usual)
{
    // `usual` must not be empty, since the range starts from its first look.
    const auto span = [&usual](std::function<double(const Look &)> of) {
        double low = of(usual.first());
        double high = low;
        for (const Look &other : usual) {
            low = std::min(low, of(other));
            high = std::max(high, of(other));
        }
        return std::make_pair(low, high);
    };
    QStringList problems;
    // A fixed margin in levels: usual reds of 100 to 110 accept 96 to 114.
    const auto colour = [&](const char *name, std::function<double(const Look &)> of) {
        const auto [low, high] = span(of);
        if (of(look) < low - 4 || of(look) > high + 4)
            problems << QStringLiteral("%1 %2 outside %3 to %4").arg(QLatin1String(name)).arg(of(look), 0, 'f', 1)
                            .arg(low, 0, 'f', 1).arg(high, 0, 'f', 1);
    };
    // Here the margin grows with the value: a usual detail of 2 to 4 accepts 1.5 to 5.
    const auto detail = [&](const char *name, std::function<double(const Look &)> of) {
        const auto [low, high] = span(of);
        if (of(look) < low * 0.75 || of(look) > high * 1.25)
            problems << QStringLiteral("%1 %2 outside %3 to %4").arg(QLatin1String(name)).arg(of(look), 0, 'f', 2)
                            .arg(low, 0, 'f', 2).arg(high, 0, 'f', 2);
    };
    colour("red", [](const Look &l) { return l.red; });
    colour("green", [](const Look &l) { return l.green; });
    colour("blue", [](const Look &l) { return l.blue; });
    detail("sky detail", [](const Look &l) { return l.skyDetail; });
    detail("water detail", [](const Look &l) { return l.waterDetail; });
    return problems.join(QStringLiteral("; "));
}

QString describe(const Look &look)
{
    return QStringLiteral("colour (%1, %2, %3), sky detail %4, water detail %5")
        .arg(look.red, 0, 'f', 1).arg(look.green, 0, 'f', 1).arg(look.blue, 0, 'f', 1)
        .arg(look.skyDetail, 0, 'f', 2).arg(look.waterDetail, 0, 'f', 2);
}
