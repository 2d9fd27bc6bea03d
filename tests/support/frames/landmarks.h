#ifndef LANDMARKS_H
#define LANDMARKS_H

#include <QImage>
#include <QPointF>
#include <QString>

// Places in a scene's frame that stay put whatever the time, to find a
// scene on screen and to tell a frame drawn at the wrong size.

bool isWhite(QRgb pixel);

// Sunset's camera rolls the horizon by at most 5.7 degrees about the
// picture's centre; these rows lie surely above or below it.
bool sunsetIsSky(const QImage &frame, int x, int y);
bool sunsetIsSea(const QImage &frame, int x, int y);

// Centre of Sunset's white sun disc in image coordinates (y down, pixel
// edges on whole numbers), from the disc's top and its widest span in the
// sky; (-1, -1) when there is no disc.
QPointF sunsetSunCentre(const QImage &frame);

// Centre of Dawn's sun, the brightest spot of the picture, which rests on
// the horizon at the picture's middle.
QPointF dawnSunCentre(const QImage &frame);

// The scene whose frame, coarsely, looks most like the picture; the
// picture's scene time is unknown, so frames a few seconds in serve.
int likestScene(const QImage &picture);

// Sunset's sun where the scene puts it, in the middle and a little above
// the horizon, as a window of the frame's size shows it.
bool showsSunsetsSunCentred(const QImage &frame);

// What a host's screen shows once the scene is up: Sunset by its sun's
// place, the others by likeness; a black or null frame shows none.
bool showsScene(const QImage &frame, int mode);

// A scene's picture, or the plain white of a scene that failed: anything but
// an empty screen.
bool showsAPicture(const QImage &frame);

// What of a scene must be the same in any frame, whatever draws it (Windows
// under Wine as much as this build): Aurora's green curtains over a dark
// sky, Dawn's lack of any blue, the place of Sunset's sun, and for a mode
// outside the table the plain white of a scene that fails. Held against
// this build's frame of the scene at the same size. Returns what is wrong,
// or an empty string.
QString sceneProblem(int mode, const QImage &frame);

#endif // LANDMARKS_H
