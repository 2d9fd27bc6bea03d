#ifndef DATAFILES_H
#define DATAFILES_H

#include "render/scenetable.h"

#include <QString>

// The files a run keeps in its data folder (settings/scenesettings.h): the
// stored scene mode in Velmora.ini and a failed scene's log in Velmora.log.

// A test binary's own folder: its renderers and dialogs keep their files
// there, as the program does beside itself.
QString testFolder();

QString settingsFile(const QString &folder);
QString logFile(const QString &folder);

// The scene a run without Velmora.ini shows.
constexpr int DefaultMode = defaultSceneMode;

// Stands for "no Velmora.ini at all" wherever a test takes a stored mode.
constexpr int NoSettings = -100;

// Leaves the folder's Velmora.ini holding `mode` only, or no Velmora.ini.
void storeMode(const QString &folder, int mode);

// The mode the folder's Velmora.ini holds; NoSettings without the file.
int storedMode(const QString &folder);

#endif // DATAFILES_H
