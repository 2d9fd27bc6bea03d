#ifndef STARTMODE_H
#define STARTMODE_H

#include <QStringList>

enum class StartMode { Settings, Preview, Screensaver };

// Only the second character of the first argument counts: /s, -S and
// /screensaver all run the screensaver.
StartMode startModeFor(const QStringList &arguments);

// The window that asked for the settings, as Windows names it after /c:
// (its handle in decimal); 0 when there is none.
quint64 settingsOwnerFor(const QStringList &arguments);

#endif // STARTMODE_H
