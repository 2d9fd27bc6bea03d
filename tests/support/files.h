#ifndef FILES_H
#define FILES_H

#include <QByteArray>
#include <QString>

// A file's bytes; empty when it cannot be read. Takes bundle paths too.
QByteArray readFile(const QString &path);

// Replaces the file's contents; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);

#endif // FILES_H
