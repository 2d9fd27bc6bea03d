#include "platform/outputpower.h"

// Without the compositor's word every output counts as powered.
namespace outputpower {

Watch *watch()
{
    return nullptr;
}

void unwatch(Watch *)
{
}

int descriptor(const Watch *)
{
    return -1;
}

bool read(Watch *)
{
    return false;
}

State stateOf(const Watch *, const char *)
{
    return State::Unknown;
}

} // namespace outputpower
