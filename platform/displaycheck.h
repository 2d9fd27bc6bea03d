#ifndef DISPLAYCHECK_H
#define DISPLAYCHECK_H

// Whether the display the program would show its windows on is there, asked
// before the toolkit starts: without one the toolkit aborts, leaving a core
// file and advice to reinstall. Windows always has its desktop; X11 (xcb)
// may have none. Free of Qt, like the host window functions.

#include <string>

namespace displaycheck {

// Empty when the display can be opened (or another platform than X was
// asked for); otherwise one line naming what is missing, as in
// `cannot open the X display ":5"`.
std::string missingDisplay();

} // namespace displaycheck

#endif // DISPLAYCHECK_H
