#ifndef LOOKS_H
#define LOOKS_H

#include <QImage>
#include <QList>
#include <QString>

// What a scene's picture is like whatever the moment: its mean colour, and
// how much neighbouring pixels differ along the rows of the upper and the
// lower half (sky and water), where moiré, grain and frozen water show.
struct Look
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double skyDetail = 0;
    double waterDetail = 0;
};

Look lookOf(const QImage &frame);

// Empty when `look` lies within what the `usual` looks span (the colours
// within a few levels beyond it, the detail within a quarter); otherwise
// what lies outside, in words.
QString unusualIn(const Look &look, const QList<Look> &usual);

QString describe(const Look &look);

#endif // LOOKS_H
