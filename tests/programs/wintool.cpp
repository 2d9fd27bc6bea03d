// velmora-wintool: the Windows side of the end-to-end tests, run under Wine.
//
//   host WIDTH HEIGHT   A preview pane of WIDTH x HEIGHT client pixels inside
//                       a dialog-like window, as the screensaver control panel
//                       has it. Prints "PANE X Y DIALOG" (the pane's handle in
//                       decimal, its client origin on the screen, the
//                       dialog's handle), then takes commands on standard
//                       input: "child" answers "X Y WIDTH HEIGHT VISIBLE
//                       STYLE" for the pane's first child window (its place
//                       in the pane's client area, its style in hexadecimal)
//                       or "none"; "foreground" answers "dialog" while the
//                       dialog is the foreground window, else "other";
//                       "destroy" answers "destroyed" once the windows are
//                       gone.
//   window TITLE        Prints "HWND OWNER LEFT TOP WIDTH HEIGHT CLIENTWIDTH
//                       CLIENTHEIGHT" for the visible top-level window of that
//                       title (handles in decimal), or "none".
//   endsession TITLE    Ends the session for the visible top-level window of
//                       that title as log-off does: asks it with
//                       WM_QUERYENDSESSION, prints "query ANSWER" (1: it may
//                       end), then tells it with WM_ENDSESSION and prints
//                       "ended"; prints "none" when there is no such window.
//   clipboard FILE      Empties the clipboard and prints "ready", then waits
//                       for a bitmap to be put there, writes it to FILE as a
//                       binary PPM and prints its size; fails when none comes
//                       within half a minute.
//
// The pane is magenta and the window around it cyan, for a look at a
// screenshot.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int paneMargin = 24;
constexpr UINT commandMessage = WM_APP + 1;
constexpr WPARAM destroyCommand = 1;
constexpr WPARAM endCommand = 2;
constexpr WPARAM childCommand = 3;
constexpr WPARAM foregroundCommand = 4;

void say(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

int fail(const char *what)
{
    std::fprintf(stderr, "velmora-wintool: %s (error %lu)\n", what, GetLastError());
    return 1;
}

bool registerClass(const wchar_t *name, COLORREF colour)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = CreateSolidBrush(colour);
    windowClass.lpszClassName = name;
    return RegisterClassW(&windowClass) != 0;
}

// Standard input arrives on its own thread and is handed to the window
// thread as messages, so the windows keep answering while it waits.
DWORD WINAPI readCommands(void *mainThread)
{
    char line[256];
    const DWORD thread = DWORD(reinterpret_cast<uintptr_t>(mainThread));
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "destroy", 7) == 0)
            PostThreadMessageW(thread, commandMessage, destroyCommand, 0);
        else if (std::strncmp(line, "child", 5) == 0)
            PostThreadMessageW(thread, commandMessage, childCommand, 0);
        else if (std::strncmp(line, "foreground", 10) == 0)
            PostThreadMessageW(thread, commandMessage, foregroundCommand, 0);
    }
    PostThreadMessageW(thread, commandMessage, endCommand, 0);
    return 0;
}

void tellChild(HWND pane)
{
    const HWND child = IsWindow(pane) ? GetWindow(pane, GW_CHILD) : nullptr;
    RECT frame;
    if (!child || !GetWindowRect(child, &frame)) {
        say("none\n");
        return;
    }
    MapWindowPoints(HWND_DESKTOP, pane, reinterpret_cast<POINT *>(&frame), 2);
    say("%ld %ld %ld %ld %d %llx\n", frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
        IsWindowVisible(child) ? 1 : 0, static_cast<unsigned long long>(GetWindowLongPtrW(child, GWL_STYLE)));
}

unsigned long long handleNumber(HWND window)
{
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window));
}

HWND visibleWindow(const char *title)
{
    wchar_t wide[256];
    MultiByteToWideChar(CP_UTF8, 0, title, -1, wide, 256);
    const HWND window = FindWindowW(nullptr, wide);
    return window && IsWindowVisible(window) ? window : nullptr;
}

int tellWindow(const char *title)
{
    const HWND window = visibleWindow(title);
    RECT frame;
    RECT client;
    if (!window || !GetWindowRect(window, &frame) || !GetClientRect(window, &client)) {
        say("none\n");
        return 0;
    }
    say("%llu %llu %ld %ld %ld %ld %ld %ld\n", handleNumber(window), handleNumber(GetWindow(window, GW_OWNER)),
        frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, client.right, client.bottom);
    return 0;
}

// Log-off gives each window a few seconds to answer.
int endSession(const char *title)
{
    const HWND window = visibleWindow(title);
    if (!window) {
        say("none\n");
        return 0;
    }
    constexpr UINT timeoutMs = 20000;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, timeoutMs, &answer))
        return fail("the window did not answer WM_QUERYENDSESSION");
    say("query %llu\n", static_cast<unsigned long long>(answer));
    if (!SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, timeoutMs, &answer))
        return fail("the window did not answer WM_ENDSESSION");
    say("ended\n");
    return 0;
}

int runHost(int width, int height)
{
    if (width <= 0 || height <= 0)
        return fail("the pane needs a positive size");
    if (!registerClass(L"VelmoraTestDialog", RGB(0, 255, 255)) || !registerClass(L"VelmoraTestPane", RGB(255, 0, 255)))
        return fail("cannot register the window classes");
    const HWND dialog = CreateWindowExW(0, L"VelmoraTestDialog", L"Preview host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40,
                                        40, width + 2 * paneMargin, height + 2 * paneMargin, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    const HWND pane = CreateWindowExW(0, L"VelmoraTestPane", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, paneMargin,
                                      paneMargin, width, height, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!dialog || !pane)
        return fail("cannot create the host windows");
    UpdateWindow(dialog);
    SetForegroundWindow(dialog);
    POINT origin{0, 0};
    ClientToScreen(pane, &origin);
    say("%llu %ld %ld %llu\n", handleNumber(pane), origin.x, origin.y, handleNumber(dialog));

    const DWORD mainThread = GetCurrentThreadId();
    CloseHandle(CreateThread(nullptr, 0, readCommands, reinterpret_cast<void *>(uintptr_t(mainThread)), 0, nullptr));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == nullptr && message.message == commandMessage) {
            if (message.wParam == endCommand)
                break;
            if (message.wParam == childCommand) {
                tellChild(pane);
                continue;
            }
            if (message.wParam == foregroundCommand) {
                say(GetForegroundWindow() == dialog ? "dialog\n" : "other\n");
                continue;
            }
            if (IsWindow(dialog))
                DestroyWindow(dialog);
            say("destroyed\n");
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

// Where the pixels of a packed DIB start: after the header, the bit masks
// that follow a plain header and the colour table.
const BYTE *dibBits(const BITMAPINFOHEADER *header)
{
    size_t offset = header->biSize;
    if (header->biSize == sizeof(BITMAPINFOHEADER) && header->biCompression == BI_BITFIELDS)
        offset += 3 * sizeof(DWORD);
    DWORD colours = header->biClrUsed;
    if (colours == 0 && header->biBitCount <= 8)
        colours = 1u << header->biBitCount;
    offset += colours * sizeof(RGBQUAD);
    return reinterpret_cast<const BYTE *>(header) + offset;
}

bool writePpm(const char *path, int width, int height, const std::vector<BYTE> &bgrx)
{
    FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::vector<BYTE> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const BYTE *pixel = &bgrx[(size_t(y) * width + x) * 4];
            row[size_t(x) * 3] = pixel[2];
            row[size_t(x) * 3 + 1] = pixel[1];
            row[size_t(x) * 3 + 2] = pixel[0];
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

// Whatever layout the clipboard's DIB has (bottom-up or top-down, masks or
// not), GDI draws it into a plain top-down 32-bit bitmap that is read back.
bool openClipboard()
{
    for (int tries = 0; tries < 50; ++tries) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(100);
    }
    return false;
}

int saveClipboard(const char *path)
{
    // Whatever an earlier copy left there must not pass for the new one.
    if (!openClipboard() || !EmptyClipboard() || !CloseClipboard())
        return fail("cannot empty the clipboard");
    say("ready\n");
    for (int tries = 0; tries < 300 && !IsClipboardFormatAvailable(CF_DIB); ++tries)
        Sleep(100);
    if (!openClipboard())
        return fail("cannot open the clipboard");
    const HANDLE data = GetClipboardData(CF_DIB);
    const auto *header = data ? static_cast<const BITMAPINFOHEADER *>(GlobalLock(data)) : nullptr;
    if (!header) {
        CloseClipboard();
        return fail("the clipboard holds no bitmap");
    }
    const int width = header->biWidth;
    const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;

    BITMAPINFO target{};
    target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    target.bmiHeader.biWidth = width;
    target.bmiHeader.biHeight = -height;
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 32;
    target.bmiHeader.biCompression = BI_RGB;
    void *pixels = nullptr;
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(memory, &target, DIB_RGB_COLORS, &pixels, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    const int drawn = StretchDIBits(memory, 0, 0, width, height, 0, 0, width, height, dibBits(header),
                                    reinterpret_cast<const BITMAPINFO *>(header), DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    std::vector<BYTE> copy;
    if (drawn > 0 && pixels)
        copy.assign(static_cast<BYTE *>(pixels), static_cast<BYTE *>(pixels) + size_t(width) * height * 4);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    GlobalUnlock(data);
    CloseClipboard();
    if (copy.empty())
        return fail("cannot convert the clipboard's bitmap");
    if (!writePpm(path, width, height, copy))
        return fail("cannot write the picture");
    say("%dx%d\n", width, height);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Sizes and places in the screen's own pixels, as the saver has them:
    // a program unaware of the DPI is told them scaled to 96 dots per inch
    // (Wine 10 does so as Windows does).
    SetProcessDPIAware();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "host" && argc == 4)
        return runHost(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "clipboard" && argc == 3)
        return saveClipboard(argv[2]);
    if (command == "window" && argc == 3)
        return tellWindow(argv[2]);
    if (command == "endsession" && argc == 3)
        return endSession(argv[2]);
    std::fprintf(stderr,
                 "usage: velmora-wintool host WIDTH HEIGHT | clipboard FILE.ppm | window TITLE | endsession TITLE\n");
    return 2;
}
