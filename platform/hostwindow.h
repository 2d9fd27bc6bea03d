#ifndef HOSTWINDOW_H
#define HOSTWINDOW_H

// The few native window operations the preview needs on the host's window,
// with the meaning of the Win32 functions SetParent, GetClientRect and
// IsWindow, and the settings dialog on the window that started it. Win32 and X11 (xcb) implement them; the header stays free of Qt
// and of any platform header so that both back ends and their checks share it.

#include <cstdint>

namespace hostwindow {

// A native window: an HWND's value on Windows, an X window id on X11.
using Handle = std::uintptr_t;

struct ClientSize
{
    int width = 0;
    int height = 0;
    bool valid = false; // false when the window's size could not be read
};

// Makes the top-level window `child` a child window of `parent`, at the
// parent's client origin: clipped to it, moving with it, never activated
// in its place.
void setParent(Handle child, Handle parent);

// Makes `owner` the owner of the top-level window `window`, centred on it:
// the window stays above its owner and has no task bar entry of its own.
// False, and nothing changes, when `owner` names no window.
bool setOwner(Handle window, Handle owner);

// The size of the window's client area.
ClientSize clientSize(Handle window);

// Whether the handle names an existing window. Never fails hard: a stale or
// made-up handle simply gives false.
bool isWindow(Handle window);

// Whether the window is on screen: mapped, with every ancestor mapped.
// False for a window that does not exist.
bool isViewable(Handle window);

// The window a native event of the toolkit's says the window system
// destroyed (X's DestroyNotify); 0 for any other event. Win32 never
// destroys a window at another process's request.
Handle destroyedWindow(const void *event);

} // namespace hostwindow

#endif // HOSTWINDOW_H
