#include "platform/displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace displaycheck {

std::string missingDisplay()
{
    // Another platform plugin asked for by name looks after its own display.
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0)
        return std::string();
    const char *name = std::getenv("DISPLAY");
    if (!name || !*name)
        return "no X display (DISPLAY is not set)";
    xcb_connection_t *connection = xcb_connect(name, nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opened ? std::string() : "cannot open the X display \"" + std::string(name) + "\"";
}

} // namespace displaycheck
