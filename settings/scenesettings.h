#ifndef SCENESETTINGS_H
#define SCENESETTINGS_H

#include <QString>
#include <QStringList>

// The scene choice in Velmora.ini: beside the program for everyone, or in
// the user's configuration folder for them alone.

// Velmora.ini in the user's configuration folder.
QString userSettingsPath();

// The settings file in use: the user's own when it exists, otherwise the
// one beside the program.
QString settingsPathInUse();

// The "Mode" stored in the INI file at `path`; `mode` when there is no file.
int readSceneMode(const QString &path, int mode);

// Stores the mode in the file at `path`; when that fails, in the user's own
// file. Only the mode's value changes (or is added): the file's other bytes
// and its encoding stay, and a file that already holds the mode is not
// written at all. A failed write leaves the file as it was. Returns the path
// written, or an empty string when neither could be; `failures` gets why
// each file that failed did, naming it once, and `fault` whether any was
// more than a file the user may not write.
QString writeSceneMode(const QString &path, int mode, QStringList *failures = nullptr, bool *fault = nullptr);

#endif // SCENESETTINGS_H
