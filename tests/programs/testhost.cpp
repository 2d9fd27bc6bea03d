// A host window for the preview, as a screensaver host would offer one: a
// plain X window of the given size, mapped on the default display.
//
//   velmora-testhost WIDTHxHEIGHT [COMMAND ARGUMENT...]
//
// Prints the window's id in decimal once the window is mapped. With a
// command, runs it with the id in XSCREENSAVER_WINDOW (hexadecimal, as
// screensaver hosts on X export it) and prints "exited STATUS" when it ends.
// Lines on standard input:
//   destroy      destroys the window, then prints "destroyed"
//   grab FILE    writes what the window shows to FILE as a PPM, then prints "grabbed"
// The program ends when its standard input closes; the window goes with it.

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *pointer)
{
    return Reply<T>(pointer, &std::free);
}

xcb_window_t createMappedWindow(xcb_connection_t *display, int width, int height)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(display)).data;
    const xcb_window_t window = xcb_generate_id(display);
    const uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(display, XCB_COPY_FROM_PARENT, window, screen->root, 40, 30, uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_map_window(display, window);
    xcb_flush(display);
    while (auto event = reply(xcb_wait_for_event(display))) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            break;
    }
    return window;
}

// Waits until the server has carried out every request sent so far.
void sync(xcb_connection_t *display)
{
    reply(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));
}

// Depth 24 comes as 32-bit pixels, blue first, as Xvfb and every common
// little-endian server lay them out.
bool grab(xcb_connection_t *display, xcb_window_t window, const std::string &path)
{
    auto geometry = reply(xcb_get_geometry_reply(display, xcb_get_geometry(display, window), nullptr));
    if (!geometry)
        return false;
    const int width = geometry->width;
    const int height = geometry->height;
    auto image = reply(xcb_get_image_reply(
        display, xcb_get_image(display, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(width),
                               uint16_t(height), ~0u),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) != width * height * 4)
        return false;
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    const uint8_t *pixel = xcb_get_image_data(image.get());
    for (int i = 0; i < width * height; ++i, pixel += 4) {
        const uint8_t rgb[] = {pixel[2], pixel[1], pixel[0]};
        std::fwrite(rgb, 1, sizeof rgb, file);
    }
    return std::fclose(file) == 0;
}

pid_t startCommand(char **command, xcb_window_t window)
{
    const pid_t child = fork();
    if (child == 0) {
        char id[32];
        std::snprintf(id, sizeof id, "0x%x", unsigned(window));
        setenv("XSCREENSAVER_WINDOW", id, 1);
        execvp(command[0], command);
        _exit(127);
    }
    return child;
}

// Reports the command's end once; gives 0 from then on.
pid_t reportEnd(pid_t child)
{
    int status = 0;
    if (child <= 0 || waitpid(child, &status, WNOHANG) != child)
        return child;
    std::printf("exited %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    std::fflush(stdout);
    return 0;
}

bool readLine(std::string &line)
{
    line.clear();
    char c;
    while (read(STDIN_FILENO, &c, 1) == 1) {
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

void answer(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    int width = 0;
    int height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT [COMMAND ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const xcb_window_t window = createMappedWindow(display, width, height);
    std::printf("%u\n", unsigned(window));
    std::fflush(stdout);
    pid_t child = argc > 2 ? startCommand(argv + 2, window) : 0;

    pollfd input = {STDIN_FILENO, POLLIN, 0};
    for (;;) {
        child = reportEnd(child);
        if (poll(&input, 1, 10) <= 0)
            continue;
        std::string line;
        if (!readLine(line))
            break;
        if (line == "destroy") {
            xcb_destroy_window(display, window);
            sync(display);
            answer("destroyed");
        } else if (line.rfind("grab ", 0) == 0) {
            answer(grab(display, window, line.substr(5)) ? "grabbed" : "not grabbed");
        }
    }
    if (child > 0)
        kill(child, SIGTERM);
    xcb_disconnect(display);
    return 0;
}
