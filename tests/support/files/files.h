#ifndef FILES_H
#define FILES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file's bytes; empty when it cannot be read. Takes bundle paths too.
QByteArray readFile(const QString &path);

// Replaces the file's contents; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes);

// Every file and folder below `folder`, hidden ones too, each as its path
// after the folder's ("/.config/x"), sorted.
QStringList entriesBelow(const QString &folder);

// Whether an entry below a home (as "/.config/Velmora7/Velmora.ini") is one
// the program may write there: its own folder, and the shader caches of
// Mesa and of Qt in the user's cache folder.
bool isTheProgramsInHome(const QString &entry);

#endif // FILES_H
