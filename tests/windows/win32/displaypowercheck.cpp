// velmora-displaypowercheck: the saver's full-screen window, made by the
// program's own code, told that the display went off and came back on as
// Windows tells it. Wine never sends these messages, so they are sent here,
// in the window's own process. Prints:
//   drawing FRAMES                once the window draws
//   off FRAMES PROCESSOR_MS WALL_MS
//                                 the frames shown and the processor time
//                                 of the whole process over ten seconds of
//                                 the display off
//   on MS / dimmed MS             from the display coming on (or dimmed)
//                                 to the next frame shown
// Fails with a line on standard error when a step does not happen.
#include "app/scenewindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLWidget>
#include <QTimer>

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr DWORD displayOff = 0;
constexpr DWORD displayOn = 1;
constexpr DWORD displayDimmed = 2;

// The setting's data follows its header, a DWORD for the display state.
void tellDisplayState(QWidget *window, DWORD state)
{
    alignas(POWERBROADCAST_SETTING) unsigned char buffer[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)] = {};
    auto *setting = reinterpret_cast<POWERBROADCAST_SETTING *>(buffer);
    setting->PowerSetting = GUID_CONSOLE_DISPLAY_STATE;
    setting->DataLength = sizeof(DWORD);
    std::memcpy(setting->Data, &state, sizeof state);
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                 reinterpret_cast<LPARAM>(setting));
}

double processorMs()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ms = [](const FILETIME &time) {
        return ((ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether `done` came true within the time, events running meanwhile.
template <typename Done>
bool waitUntil(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        wait(5);
    }
    return true;
}

int fail(const char *what)
{
    std::fprintf(stderr, "velmora-displaypowercheck: %s\n", what);
    return 1;
}

// The time to the next frame after the display comes back as `state`.
int framesAgain(QWidget *window, const int &frames, DWORD state, const char *name)
{
    tellDisplayState(window, displayOff);
    wait(500);
    const int before = frames;
    QElapsedTimer clock;
    clock.start();
    tellDisplayState(window, state);
    if (!waitUntil([&] { return frames > before; }, 10000))
        return fail("no frame after the display came back");
    std::printf("%s %lld\n", name, clock.elapsed());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const SceneWindows made(-1);
    QWidget *window = made.newScreenWindow();
    auto *scene = qobject_cast<QOpenGLWidget *>(window);
    if (!scene)
        return fail("the system's OpenGL cannot draw the scenes");
    int frames = 0;
    QObject::connect(scene, &QOpenGLWidget::frameSwapped, [&frames] { ++frames; });
    window->showFullScreen();
    if (!waitUntil([&] { return frames >= 10; }, 60000))
        return fail("the window does not draw");
    std::printf("drawing %d\n", frames);
    std::fflush(stdout);

    tellDisplayState(window, displayOff);
    // A frame already on its way may still come.
    wait(500);
    const int framesBefore = frames;
    const double processorBefore = processorMs();
    QElapsedTimer clock;
    clock.start();
    wait(10000);
    std::printf("off %d %.0f %lld\n", frames - framesBefore, processorMs() - processorBefore, clock.elapsed());
    std::fflush(stdout);

    if (framesAgain(window, frames, displayOn, "on") != 0 || framesAgain(window, frames, displayDimmed, "dimmed") != 0)
        return 1;
    delete window;
    return 0;
}
