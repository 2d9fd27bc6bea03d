#ifndef SETTINGSFOLDERS_H
#define SETTINGSFOLDERS_H

#include <QString>

// The two folders the settings and the log may live in. An administrator may
// put a file beside the program, in a folder users cannot write, for
// everyone; a user's own goes to their configuration folder once the file
// beside the program cannot take it.

// The file named `name` beside the program.
QString besideProgram(const QString &name);

// The file named `name` in the user's configuration folder.
QString inUserFolder(const QString &name);

#endif // SETTINGSFOLDERS_H
