#ifndef SCENESETTINGS_H
#define SCENESETTINGS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Where the scene choice and the failure log live. An administrator may put
// a Velmora.ini beside the program, in a folder users cannot write, to set
// everyone's scene; a user's own choice goes to their configuration folder
// once the file beside the program cannot take it.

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

// Velmora.log beside the program, where a failed scene's log goes first.
QString programLogPath();

// Replaces the log at `path` with `text`, or the one in the user's
// configuration folder when `path` cannot take it.
// Returns the path written, or an empty string when neither could be.
QString writeSceneLog(const QString &path, const QByteArray &text);

// A failure for the user to read: Velmora.log beside the program, or in the
// user's configuration folder; with neither, the debug output is the last
// place left.
void logFailure(const QString &text);

#endif // SCENESETTINGS_H
