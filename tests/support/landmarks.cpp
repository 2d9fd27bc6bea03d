/*
 * Recognises scenes in rendered frames by fixed features. The sunset's sun is found as pure white
 * pixels above the horizon and must sit at an expected place; other scenes are matched by
 * rendering all of them at the frame's size and taking the closest. showsScene() chooses between
 * the two tests and first rejects null and nearly black frames.
 */
#include "support/landmarks.h"

#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"
#include "support/frames.h"

#include <cmath>

namespace {

// Rows around the middle that count as neither sky nor sea, widening towards the sides: in a frame
// 640 wide, about 1 at the centre and 32.95 at x = 0.
double horizonMargin(const QImage &frame, int x)
{
    return 0.1 * std::abs(x + 0.5 - frame.width() / 2.0) + 1.0;
}

// Shrinking to 32 by 20 evens out small details, so layout and colour decide the distance.
QImage coarse(const QImage &image)
{
    return image.scaled(QSize(32, 20), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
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
    // Taken from the width alone, so the sun's lower part may be hidden: white from 300 to 339
    // gives radius 20 and centre x 320.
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
    // In a 640 by 360 frame the sun belongs at (320, 164), as 180 - 16 = 164; the (-1, -1) of a
    // missing sun fails.
    return qAbs(sun.x() - frame.width() / 2.0) <= 1.0
           && qAbs(sun.y() - (frame.height() / 2.0 - 0.025 * frame.width())) <= 1.5;
}

bool showsScene(const QImage &frame, int mode)
{
    if (frame.isNull() || isPlain(frame, qRgb(0, 0, 0), 8))
        return false;
    return mode == sceneModeNamed(QStringLiteral("sunset")) ? showsSunsetsSunCentred(frame) : likestScene(frame) == mode;
}
