// Moves or clicks a wlroots compositor's pointer as a hand on a mouse
// would, through its virtual pointer: the Wayland tests' mouse.
//   velmora-waylandpointer move STEPS   STEPS moves of 8 pixels, 20 ms apart
//   velmora-waylandpointer click        a left click where the pointer is
// Each starts with a nudge of one pixel.
// Ends with status 1, saying why, when the display or the protocol is
// missing.
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <thread>

namespace {

struct Globals {
    wl_seat *seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *manager = nullptr;
};

void announced(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (!std::strcmp(interface, wl_seat_interface.name) && !globals->seat)
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (!std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name))
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void withdrawn(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {announced, withdrawn};

uint32_t now()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int fail(const char *what)
{
    std::fprintf(stderr, "velmora-waylandpointer: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const bool move = argc == 3 && !std::strcmp(argv[1], "move");
    const bool click = argc == 2 && !std::strcmp(argv[1], "click");
    if (!move && !click)
        return fail("usage: velmora-waylandpointer move STEPS | click");
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return fail("no Wayland display to connect to");
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager)
        return fail("the compositor offers no seat or no virtual pointer");
    zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    // A new pointer gives the seat a pointer the clients bind only then:
    // one nudge, and a moment for them to, before what counts.
    zwlr_virtual_pointer_v1_motion(pointer, now(), wl_fixed_from_int(1), wl_fixed_from_int(0));
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (move) {
        for (int step = std::atoi(argv[2]); step > 0; --step) {
            zwlr_virtual_pointer_v1_motion(pointer, now(), wl_fixed_from_int(8), wl_fixed_from_int(8));
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
            zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT, state);
            zwlr_virtual_pointer_v1_frame(pointer);
            wl_display_roundtrip(display);
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    const int status = wl_display_roundtrip(display) < 0 ? fail("the Wayland connection broke") : 0;
    wl_display_disconnect(display);
    return status;
}
