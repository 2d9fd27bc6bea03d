/*
 * Proves the display by connecting to it and closing again at once, since WAYLAND_DISPLAY may be
 * set while no compositor answers under that name.
 */
#include "platform/displaycheck.h"

#include <wayland-client.h>

#include <cstdlib>

namespace displaycheck {

std::string missingWaylandDisplay()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name)
        return "no Wayland display (WAYLAND_DISPLAY is not set)";
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return "cannot open the Wayland display \"" + std::string(name) + "\"";
    wl_display_disconnect(display);
    return std::string();
}

} // namespace displaycheck
