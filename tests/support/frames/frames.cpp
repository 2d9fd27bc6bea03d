/*
 * Measures frames by visiting their pixels one at a time, so cost grows with the area. The simpler
 * functions judge colour alone, while pictureHeight() works in two passes: the commonest colour is
 * taken as the background, then columns vote on the height of what stands out from it. No state is
 * kept between calls.
 */
#include "support/frames/frames.h"

#include <QHash>
#include <QSet>

#include <cmath>

bool isPlain(const QImage &frame, QRgb colour, int tolerance)
{
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(colour)) > tolerance || qAbs(qGreen(pixel) - qGreen(colour)) > tolerance
                || qAbs(qBlue(pixel) - qBlue(colour)) > tolerance)
                return false;
        }
    // The loops never run on a null frame, so it would otherwise pass as plain.
    return !frame.isNull();
}

int distinctColours(const QImage &frame)
{
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            colours.insert(frame.pixel(x, y));
    return colours.size();
}

// `b` must be at least as large as `a`, whose size sets the loops. With two pixels, one off by 10
// and one equal, the mean is 5 and, at tolerance 0, the changed share 0.5.
FrameDifference difference(const QImage &a, const QImage &b, int tolerance)
{
    FrameDifference result;
    const double pixels = double(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int largest =
                qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
            result.mean += largest / pixels;
            result.changedShare += (largest > tolerance) / pixels;
        }
    return result;
}

// Means first, then the deviations from them: summing raw squares loses
// the digits that near-zero correlations live in.
double correlation(const QVector<double> &a, const QVector<double> &b)
{
    double meanA = 0;
    double meanB = 0;
    for (int i = 0; i < a.size(); ++i) {
        meanA += a[i] / a.size();
        meanB += b[i] / b.size();
    }
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (int i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // For 1, 2, 3 against 2, 4, 6 this is 4 / sqrt(2 * 8) = 1. Neither series may be constant, as
    // the divisor would be 0.
    return ab / std::sqrt(aa * bb);
}

int pictureHeight(const QImage &frame)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            ++counts[frame.pixel(x, y)];
    QRgb face = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(face))
            face = count.key();
    }
    // Text and lines give short runs or few columns; the picture gives the
    // same tall run in every column it spans, bar a bright sun here and there.
    QHash<int, int> columnsWithRun;
    for (int x = 0; x < frame.width(); ++x) {
        int run = 0;
        int longest = 0;
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb pixel = frame.pixel(x, y);
            const bool unlike = qAbs(qRed(pixel) - qRed(face)) > 12 || qAbs(qGreen(pixel) - qGreen(face)) > 12
                                || qAbs(qBlue(pixel) - qBlue(face)) > 12;
            // One pixel close to the background ends the run, so separate pieces in a column never
            // add up.
            run = unlike ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        // In a frame 400 high a run must reach 51 pixels to count.
        if (longest > frame.height() / 8)
            ++columnsWithRun[longest];
    }
    int height = 0;
    // The height with the most columns wins, not the tallest; with no candidates it stays 0.
    for (auto columns = columnsWithRun.cbegin(); columns != columnsWithRun.cend(); ++columns) {
        if (columns.value() > columnsWithRun.value(height))
            height = columns.key();
    }
    return height;
}
