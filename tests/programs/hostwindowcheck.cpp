// Runs the Win32 host window functions on real windows: a preview pane inside
// a dialog, as the screensaver control panel has it, a top-level window that
// moves into the pane as the preview does, and one that the dialog comes to
// own as the settings do. Then the display's power messages as a window
// receives them, sent in this process since Wine never sends them.
#include "platform/displaypower.h"
#include "platform/hostwindow.h"

#include <windows.h>

#include <cstdio>

namespace {

// Puts the hostwindow and displaypower functions through real Win32 windows and prints a PASS or
// FAIL line for each expectation. main builds the windows, then reparents, owns and finally
// destroys them; the order matters, since later checks rest on the state earlier ones leave. The
// power part uses a window of its own, whose procedure leaves its reading in a shared variable for
// the sender to return. Failures are counted rather than ending the run, and the count decides the
// exit status.
int failures = 0;

void check(bool passed, const char *what)
{
    std::printf("%s: %s\n", passed ? "PASS" : "FAIL", what);
    // Flushed at once, so the results so far survive if a later call brings the process down.
    std::fflush(stdout);
    if (!passed)
        ++failures;
}

hostwindow::Handle handleOf(HWND window)
{
    return reinterpret_cast<hostwindow::Handle>(window);
}

// Windows of the system's "STATIC" class need no class registration.
HWND createWindow(DWORD style, RECT frame, HWND parent)
{
    return CreateWindowExW(0, L"STATIC", L"", style, frame.left, frame.top, frame.right - frame.left,
                           frame.bottom - frame.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool sameClientSize(const hostwindow::ClientSize &size, HWND window)
{
    RECT client;
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    return GetClientRect(window, &client) && size.valid && size.width == client.right
        && size.height == client.bottom;
}

// The window's top-left corner in the client coordinates of its parent.
POINT positionInParent(HWND window)
{
    RECT frame;
    GetWindowRect(window, &frame);
    POINT corner{frame.left, frame.top};
    // GA_PARENT gives the real parent and never an owner, which GetParent could return for a
    // popup.
    ScreenToClient(GetAncestor(window, GA_PARENT), &corner);
    return corner;
}

void pumpMessages()
{
    MSG message;
    // Takes what is queued for this thread's windows and returns when nothing is left, where
    // GetMessageW would wait.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// What the window's procedure made of the last message it received.
displaypower::State received = displaypower::State::Unknown;

LRESULT CALLBACK powerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // stateIn takes a whole MSG while a procedure gets its parts, so one is put together here with
    // time and point left at zero.
    const MSG msg{window, message, wParam, lParam, 0, POINT{0, 0}};
    received = displaypower::stateIn(&msg);
    return DefWindowProcW(window, message, wParam, lParam);
}

// The state told by a power setting message carrying `value`.
displaypower::State sentState(HWND window, const GUID &setting, DWORD value, UINT message = WM_POWERBROADCAST)
{
    POWERBROADCAST_SETTING broadcast{setting, sizeof value, {0}};
    // Data is declared as one byte at offset 20 of a 24-byte structure, so the four bytes of the
    // value fill it and the padding behind it.
    CopyMemory(broadcast.Data, &value, sizeof value);
    // Cleared first, so an earlier answer can't pass for this one. SendMessageW to a window of the
    // same thread runs its procedure before returning, so the new answer is there on the next
    // line.
    received = displaypower::State::Unknown;
    SendMessageW(window, message, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&broadcast));
    return received;
}

void checkDisplayPower()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = powerWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VelmoraPowerCheck";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, L"VelmoraPowerCheck", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    const std::uintptr_t watch = displaypower::watch(handleOf(window));
    std::printf("      the display's registration is %#llx\n", static_cast<unsigned long long>(watch));
    check(sentState(window, GUID_CONSOLE_DISPLAY_STATE, 0) == displaypower::State::Off, "stateIn reads the display off");
    check(sentState(window, GUID_CONSOLE_DISPLAY_STATE, 1) == displaypower::State::On, "stateIn reads the display on");
    check(sentState(window, GUID_CONSOLE_DISPLAY_STATE, 2) == displaypower::State::Dimmed,
          "stateIn reads the display dimmed");
    // Both carry 0, which reads as off in the first check: one differs only in its setting, the
    // other only in its message number.
    check(sentState(window, GUID_ACDC_POWER_SOURCE, 0) == displaypower::State::Unknown
              && sentState(window, GUID_CONSOLE_DISPLAY_STATE, 0, WM_USER) == displaypower::State::Unknown,
          "stateIn passes other settings and other messages");
    displaypower::unwatch(watch);
    DestroyWindow(window);
}

} // namespace

int main()
{
    const HWND dialog = createWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400}, nullptr);
    // The border makes the client area smaller than the 154 by 114 frame, so a clientSize that
    // gave the outer size would fail.
    const HWND pane = createWindow(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{30, 20, 184, 134}, dialog);
    const HWND preview = createWindow(WS_POPUP | WS_VISIBLE, RECT{250, 180, 410, 300}, nullptr);
    check(dialog && pane && preview, "the dialog, its preview pane and the preview window exist");
    pumpMessages();

    check(hostwindow::isWindow(handleOf(pane)), "isWindow is true for the pane");
    check(!hostwindow::isWindow(0), "isWindow is false for a null handle");
    check(sameClientSize(hostwindow::clientSize(handleOf(pane)), pane),
          "clientSize equals the pane's client size");
    check(sameClientSize(hostwindow::clientSize(handleOf(dialog)), dialog),
          "clientSize equals the dialog's client size");

    hostwindow::setParent(handleOf(preview), handleOf(pane));
    pumpMessages();
    check(GetAncestor(preview, GA_PARENT) == pane, "setParent makes the preview a child of the pane");
    const POINT corner = positionInParent(preview);
    check(corner.x == 0 && corner.y == 0, "setParent puts the preview at the pane's client origin");
    std::printf("      the preview's corner is at (%ld, %ld) in the pane\n", corner.x, corner.y);
    // The Win32 SetParent leaves WS_CHILD and WS_POPUP as they were, so the style is checked apart
    // from the parent.
    const LONG_PTR style = GetWindowLongPtrW(preview, GWL_STYLE);
    check((style & WS_CHILD) && !(style & WS_POPUP), "setParent makes the preview a child in its style");
    std::printf("      the preview's style is %#llx\n", static_cast<unsigned long long>(style));

    const HWND settings = createWindow(WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 150}, nullptr);
    const HWND gone = createWindow(WS_OVERLAPPEDWINDOW, RECT{0, 0, 10, 10}, nullptr);
    // Leaves a handle that did name a window but no longer does, unlike the plain null.
    DestroyWindow(gone);
    check(!hostwindow::setOwner(handleOf(settings), 0) && !hostwindow::setOwner(handleOf(settings), handleOf(gone))
              && GetWindow(settings, GW_OWNER) == nullptr,
          "setOwner leaves the window unowned for no window or one that has gone");
    check(hostwindow::setOwner(handleOf(settings), handleOf(dialog)) && GetWindow(settings, GW_OWNER) == dialog,
          "setOwner makes the dialog the window's owner");
    RECT owner;
    RECT owned;
    GetWindowRect(dialog, &owner);
    GetWindowRect(settings, &owned);
    // The sum of two opposite edges is twice the centre, which avoids rounding a half. With the
    // dialog at 100,100 to 500,400 the sums are 600 and 500, so the 200 by 150 window belongs at
    // 200,175 to 400,325.
    check(owned.left + owned.right == owner.left + owner.right && owned.top + owned.bottom == owner.top + owner.bottom,
          "setOwner centres the window on its owner");

    // Destroying a window takes its children along: the pane, and the preview only because
    // setParent put it inside the pane.
    DestroyWindow(dialog);
    pumpMessages();
    check(!hostwindow::isWindow(handleOf(pane)), "isWindow is false once the pane is destroyed");
    check(!hostwindow::isWindow(handleOf(preview)), "the preview went with the pane");
    check(!hostwindow::clientSize(handleOf(pane)).valid, "clientSize of a destroyed pane is not valid");

    checkDisplayPower();
    std::printf("%s\n", failures == 0 ? "All host window checks passed" : "Host window checks failed");
    return failures == 0 ? 0 : 1;
}
