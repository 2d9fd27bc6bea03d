#include "platform/displaypower.h"

// X hosts end or hide the saver themselves when the display sleeps.
namespace displaypower {

std::uintptr_t watch(std::uintptr_t)
{
    return 0;
}

void unwatch(std::uintptr_t)
{
}

State stateIn(const void *)
{
    return State::Unknown;
}

} // namespace displaypower
