#ifndef FRAMES_H
#define FRAMES_H

#include <QImage>
#include <QVector>

// Whether every pixel of the frame is `colour`, each channel within
// `tolerance` levels; a null frame is not plain.
bool isPlain(const QImage &frame, QRgb colour, int tolerance = 0);

int distinctColours(const QImage &frame);

// How two frames of one size differ, pixel by pixel, in the channel that
// differs most: on average, and where by more than `tolerance` levels.
struct FrameDifference
{
    double mean = 0;
    double changedShare = 0; // of all pixels
};
FrameDifference difference(const QImage &a, const QImage &b, int tolerance = 0);

// Pearson's correlation of two equally long series, such as the values of
// one channel along two runs of pixels.
double correlation(const QVector<double> &a, const QVector<double> &b);

// The height of a picture inside a window that is mostly one plain colour,
// such as a scene in a dialog: the longest run of pixels unlike that colour
// that most columns share, whatever text and frames lie around it; 0 when
// no run is taller than an eighth of the frame.
int pictureHeight(const QImage &frame);

#endif // FRAMES_H
