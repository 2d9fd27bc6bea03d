#include "support/frames/landmarks.h"

#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/frames/frames.h"

#include <QLineF>

#include <cmath>

namespace {

double horizonMargin(const QImage &frame, int x)
{
    return 0.1 * std::abs(x + 0.5 - frame.width() / 2.0) + 1.0;
}

QImage coarse(const QImage &image)
{
    return image.scaled(QSize(32, 20), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// How much of a frame is of a kind, as shares of all its pixels.
struct Shares
{
    double curtains = 0; // bright green well above red and blue
    double dark = 0;     // no channel above 48
    double blue = 0;     // any blue at all
};

Shares sharesOf(const QImage &frame)
{
    Shares shares;
    const double pixels = double(frame.width()) * frame.height();
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            shares.curtains += (qGreen(p) >= 96 && qGreen(p) > qRed(p) + 48 && qGreen(p) > qBlue(p) + 16) / pixels;
            shares.dark += (qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 48) / pixels;
            shares.blue += (qBlue(p) > 0) / pixels;
        }
    return shares;
}

// A frame drawn smaller and stretched, as on a graphics card that cannot
// keep up, places the sun only to within half of its widest stretch (an
// eighth of the window's pixels a side).
constexpr double sunSlack = 5;

// The camera rolls the picture about its centre by up to 5.7 degrees, a
// tenth of a radian: whatever the moment, the sun keeps its distance from
// the centre and strays sideways by at most a tenth of it.
QString sunProblem(const QImage &frame, const QImage &reference)
{
    const QPointF sun = sunsetSunCentre(frame);
    const QPointF expected = sunsetSunCentre(reference);
    qInfo("Sun centre: (%.1f, %.1f), in this build's frame (%.1f, %.1f)", sun.x(), sun.y(), expected.x(), expected.y());
    const QPointF centre(frame.width() / 2.0, frame.height() / 2.0);
    const double distance = QLineF(centre, sun).length();
    if (expected.x() < 0 || sun.x() < 0 || qAbs(distance - QLineF(centre, expected).length()) > sunSlack
        || sun.y() >= centre.y() || qAbs(sun.x() - centre.x()) > 0.1 * distance + sunSlack)
        return QStringLiteral("the sun is at (%1, %2), not at (%3, %4)")
            .arg(sun.x()).arg(sun.y()).arg(expected.x()).arg(expected.y());
    return QString();
}

} // namespace

bool isWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

bool sunsetIsSky(const QImage &frame, int x, int y)
{
    return y + 0.5 < frame.height() / 2.0 - horizonMargin(frame, x);
}

bool sunsetIsSea(const QImage &frame, int x, int y)
{
    return y + 0.5 > frame.height() / 2.0 + horizonMargin(frame, x);
}

QPointF sunsetSunCentre(const QImage &frame)
{
    int top = frame.height();
    int left = frame.width();
    int right = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = frame.width() / 4; x < frame.width() * 3 / 4; ++x)
            // The widest margin of these columns keeps every sea glint out.
            if (sunsetIsSky(frame, frame.width() / 4, y) && isWhite(frame.pixel(x, y))) {
                top = qMin(top, y);
                left = qMin(left, x);
                right = qMax(right, x);
            }
    if (right < 0)
        return QPointF(-1, -1);
    const double radius = (right + 1 - left) / 2.0;
    return QPointF(left + radius, top + radius);
}

QPointF dawnSunCentre(const QImage &frame)
{
    int brightest = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            brightest = qMax(brightest, brightness(frame.pixel(x, y)));
    // The core's pixels within a shade of the brightest, averaged.
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (brightness(frame.pixel(x, y)) >= brightest - 3) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
    return count ? QPointF(sumX / count, sumY / count) : QPointF();
}

int likestScene(const QImage &picture)
{
    int likest = -1;
    double least = 0;
    for (int mode = 0; mode < sceneCount; ++mode) {
        QvOffscreenScene scene(mode);
        const double distance = difference(coarse(picture), coarse(scene.render(picture.size(), 1.0f))).mean;
        if (likest < 0 || distance < least) {
            likest = mode;
            least = distance;
        }
    }
    return likest;
}

bool showsSunsetsSunCentred(const QImage &frame)
{
    const QPointF sun = sunsetSunCentre(frame);
    return qAbs(sun.x() - frame.width() / 2.0) <= sunSlack
           && qAbs(sun.y() - (frame.height() / 2.0 - 0.025 * frame.width())) <= sunSlack;
}

bool showsScene(const QImage &frame, int mode)
{
    if (frame.isNull() || isPlain(frame, qRgb(0, 0, 0), 8))
        return false;
    return mode == sceneModeNamed(QStringLiteral("sunset")) ? showsSunsetsSunCentred(frame) : likestScene(frame) == mode;
}

bool showsAPicture(const QImage &frame)
{
    return distinctColours(frame) > 50 || isPlain(frame, qRgb(255, 255, 255));
}

QString sceneProblem(int mode, const QImage &frame)
{
    const int aurora = 0;
    const int dawn = 1;
    const int sunset = 2;
    if (mode < 0 || mode >= sceneCount)
        return isPlain(frame, qRgb(255, 255, 255)) ? QString() : QStringLiteral("not plain white");
    QvOffscreenScene scene(mode);
    const QImage reference = scene.render(frame.size(), 1.0f);
    if (mode == sunset)
        return sunProblem(frame, reference);
    const Shares shares = sharesOf(frame);
    const Shares expected = sharesOf(reference);
    const QString sharesText = QStringLiteral("curtains %1 (here %2), dark %3 (here %4), blue %5 (here %6)")
                                   .arg(shares.curtains, 0, 'f', 3).arg(expected.curtains, 0, 'f', 3)
                                   .arg(shares.dark, 0, 'f', 3).arg(expected.dark, 0, 'f', 3)
                                   .arg(shares.blue, 0, 'f', 3).arg(expected.blue, 0, 'f', 3);
    if (mode == aurora
        && (shares.curtains < expected.curtains / 2 || shares.curtains > expected.curtains * 2 || shares.dark < 0.4))
        return QStringLiteral("no green curtains over a dark sky: ") + sharesText;
    if (mode == dawn && (shares.blue > 0 || distinctColours(frame) < 50))
        return QStringLiteral("not Dawn's blueless picture: ") + sharesText;
    return QString();
}
