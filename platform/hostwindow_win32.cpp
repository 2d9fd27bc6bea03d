#include "platform/hostwindow.h"

#include <windows.h>

namespace hostwindow {

namespace {

HWND toHwnd(Handle window)
{
    return reinterpret_cast<HWND>(window);
}

} // namespace

bool takesHexadecimalHandles()
{
    return false;
}

void setParent(Handle child, Handle parent)
{
    SetParent(toHwnd(child), toHwnd(parent));
    // SetParent keeps the old screen position, now read inside the parent.
    SetWindowPos(toHwnd(child), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ClientSize clientSize(Handle window)
{
    ClientSize size;
    RECT rect;
    if (GetClientRect(toHwnd(window), &rect)) {
        size.width = rect.right;
        size.height = rect.bottom;
        size.valid = true;
    }
    return size;
}

bool isWindow(Handle window)
{
    return IsWindow(toHwnd(window)) != FALSE;
}

} // namespace hostwindow
