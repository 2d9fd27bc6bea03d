#ifndef FRAMES_H
#define FRAMES_H

#include <QImage>
#include <QVector>

// Whether every pixel of the frame is `colour`, each channel within
// `tolerance` levels; a null frame is not plain.
bool isPlain(const QImage &frame, QRgb colour, int tolerance = 0);

int distinctColours(const QImage &frame);

// Pearson's correlation of two equally long series, such as the values of
// one channel along two runs of pixels.
double correlation(const QVector<double> &a, const QVector<double> &b);

#endif // FRAMES_H
