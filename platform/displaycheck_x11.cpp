/*
 * Picks the display to test from QT_QPA_PLATFORM, then tries a real X connection and closes it
 * again.
 */
#include "platform/displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace displaycheck {

std::string missingDisplay()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string asked = platform ? platform : "";
    // Matches the start alone: "wayland" and "wayland-egl" both go this way.
    if (asked.rfind("wayland", 0) == 0)
        return missingWaylandDisplay();
    // Another platform plugin asked for by name looks after its own display.
    if (!asked.empty() && asked.rfind("xcb", 0) != 0)
        return std::string();
    const char *name = std::getenv("DISPLAY");
    if (!name || !*name)
        return "no X display (DISPLAY is not set)";
    xcb_connection_t *connection = xcb_connect(name, nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    // xcb_connect gives an object even on failure, so it is released either way.
    xcb_disconnect(connection);
    return opened ? std::string() : "cannot open the X display \"" + std::string(name) + "\"";
}

} // namespace displaycheck
