#ifndef GENERATEDFILES_H
#define GENERATEDFILES_H

#include <QString>
#include <QStringList>

// Runs a generator of committed files (tool FOLDER) into a fresh folder and
// names, with the reason, every one of the given files (relative to both
// folders) whose bytes differ from the committed copy. Empty when all match.
QStringList filesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                        const QStringList &files);

#endif // GENERATEDFILES_H
