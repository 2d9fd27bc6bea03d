#include "platform/displaycheck.h"

namespace displaycheck {

// A Windows session always has its desktop to show windows on.
std::string missingDisplay()
{
    return std::string();
}

std::string missingWaylandDisplay()
{
    return "no Wayland display on Windows";
}

} // namespace displaycheck
