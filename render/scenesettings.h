#ifndef SCENESETTINGS_H
#define SCENESETTINGS_H

#include <QString>

// The folder of Velmora.ini and Velmora.log: beside the executable when the
// settings can be kept there, otherwise the user's own configuration folder.
QString sceneDataDirectory();

// The "Mode" stored in the INI file at `path`; `mode` when there is no file.
int readSceneMode(const QString &path, int mode);
void writeSceneMode(const QString &path, int mode);

#endif // SCENESETTINGS_H
