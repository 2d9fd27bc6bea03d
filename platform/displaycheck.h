#ifndef DISPLAYCHECK_H
#define DISPLAYCHECK_H

// Whether the display the program would show its windows on is there, asked
// before the toolkit starts: without one the toolkit aborts, leaving a core
// file and advice to reinstall. Windows always has its desktop; X11 (xcb)
// and Wayland may have none. Free of Qt, like the host window functions.

#include <string>

namespace displaycheck {

// Empty when the display of the platform asked for (QT_QPA_PLATFORM: X when
// it names none, Wayland when it names that) can be opened, or another
// platform was asked for; otherwise one line naming what is missing, as in
// `cannot open the X display ":5"`.
std::string missingDisplay();

// The same for the Wayland display of WAYLAND_DISPLAY alone, whatever
// platform was asked for. Windows has none.
std::string missingWaylandDisplay();

} // namespace displaycheck

#endif // DISPLAYCHECK_H
