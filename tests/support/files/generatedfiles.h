#ifndef GENERATEDFILES_H
#define GENERATEDFILES_H

#include <QString>
#include <QStringList>

// Runs a generator of committed files (tool FOLDER) into a fresh folder and
// names, with the reason, every one of the given files (relative to both
// folders) whose bytes differ from the committed copy. Empty when all match.
QStringList filesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                        const QStringList &files);

// As filesDifferingFromGenerator, for pictures (PNG, or icon files of
// several pictures) drawn with floating point: libm and Qt pick their vector
// paths by processor, so another machine's drawing may differ by a level.
// Each picture must match the committed one in number, size and format, and
// every channel within `levels`.
QStringList picturesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                           const QStringList &files, int levels);

// For a generator that rewrites parts of committed files in place: copies
// the given files into a fresh folder, runs the generator on it (tool
// FOLDER) and names, with the reason, every file it changed. Empty when the
// committed files already hold the generator's output.
QStringList filesChangedByGenerator(const QString &tool, const QString &committedFolder, const QStringList &files);

#endif // GENERATEDFILES_H
