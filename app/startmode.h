#ifndef STARTMODE_H
#define STARTMODE_H

#include <QStringList>

enum class StartMode { Settings, Preview, Screensaver };

// Only the second character of the first argument counts: /s, -S and
// /screensaver all run the screensaver.
StartMode startModeFor(const QStringList &arguments);

#endif // STARTMODE_H
