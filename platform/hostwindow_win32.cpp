#include "platform/hostwindow.h"

#include <windows.h>

namespace hostwindow {

namespace {

HWND toHwnd(Handle window)
{
    return reinterpret_cast<HWND>(window);
}

} // namespace

void setParent(Handle child, Handle parent)
{
    const HWND window = toHwnd(child);
    const HWND pane = toHwnd(parent);
    // A top-level window made a child must become one in its style as well,
    // or it keeps taking activation and drawing outside the pane.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, (style & ~LONG_PTR(WS_POPUP | WS_CAPTION | WS_THICKFRAME)) | WS_CHILD);
    SetParent(window, pane);
    // The keyboard cues follow the new parent's.
    const LRESULT cues = SendMessageW(pane, WM_QUERYUISTATE, 0, 0);
    SendMessageW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, cues & (UISF_HIDEACCEL | UISF_HIDEFOCUS)), 0);
    SendMessageW(window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, ~cues & (UISF_HIDEACCEL | UISF_HIDEFOCUS)), 0);
    // SetParent keeps the old screen position, now read inside the parent;
    // the frame is recomputed for the new style.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool setOwner(Handle window, Handle owner)
{
    const HWND dialog = toHwnd(window);
    const HWND ownerWindow = toHwnd(owner);
    RECT ownerFrame;
    RECT frame;
    if (!owner || !IsWindow(ownerWindow) || !GetWindowRect(ownerWindow, &ownerFrame) || !GetWindowRect(dialog, &frame))
        return false;
    SetWindowLongPtrW(dialog, GWLP_HWNDPARENT, LONG_PTR(ownerWindow));
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, (ownerFrame.left + ownerFrame.right - width) / 2,
                 (ownerFrame.top + ownerFrame.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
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

bool isViewable(Handle window)
{
    return IsWindowVisible(toHwnd(window)) && !IsIconic(GetAncestor(toHwnd(window), GA_ROOT));
}

Handle destroyedWindow(const void *)
{
    return 0;
}

} // namespace hostwindow
