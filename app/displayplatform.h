#ifndef DISPLAYPLATFORM_H
#define DISPLAYPLATFORM_H

#include "app/startmode.h"

// Which of Qt's platforms a mode runs on, chosen once before the
// application object exists. In a Wayland session (WAYLAND_DISPLAY set and
// open, QT_QPA_PLATFORM not set) the screensaver and the dialog take Qt's
// Wayland platform, the screensaver through the layer shell where it was
// built with it. The preview and the X hosts' modes draw into an X window, so
// they stay on X even where Wayland was asked for by name; other platforms
// asked for by name are kept. Sets QT_QPA_PLATFORM (and the Wayland shells)
// accordingly; true when the mode runs on Wayland.
bool chooseDisplayPlatform(StartMode mode);

// Whether the mode shows the scene in a window of another program's, which
// only X has.
bool needsXWindow(StartMode mode);

#endif // DISPLAYPLATFORM_H
