#ifndef STARTMODE_H
#define STARTMODE_H

#include "platform/hostwindow.h"

#include <QString>
#include <QStringList>

// Hosted: drawn into a host's window that may change size, as screensaver
// hosts on X give one.
enum class StartMode { Settings, Preview, Screensaver, Hosted };

// Only the second character of the first argument counts: /s, -S and
// /screensaver all run the screensaver.
StartMode startModeFor(const QStringList &arguments);

// What a command line asks for: the mode, the host window's id as written
// (Preview and Hosted; never empty for Hosted) and a scene for this run
// alone (empty for the settings file's).
struct StartRequest
{
    StartMode mode = StartMode::Settings;
    QString window;
    QString scene;
};

// Windows takes the rule above alone. Elsewhere the forms of screensaver
// hosts on X come first, anywhere on the line: --root (into the window in
// XSCREENSAVER_WINDOW, given as `screensaverWindow`; full screen without
// one), --window-id ID (an empty ID names none) and --scene NAME, each also
// with a single dash.
// What remains goes by the rule above.
StartRequest startRequestFor(const QStringList &arguments, const QString &screensaverWindow);

// The window that asked for the settings, as Windows names it after /c:
// (its handle in decimal digits alone); 0 when there is none.
quint64 settingsOwnerFor(const QStringList &arguments);

// The host window a handle's text names: decimal, with a minus for handles
// a host wrote as signed numbers; on X also hexadecimal after 0x, as X hosts
// export their window ids (Windows hosts give handles in decimal alone).
// Any other text, or a number past 64 bits, gives 0, which names no window.
hostwindow::Handle hostWindowFor(const QString &text);

#endif // STARTMODE_H
