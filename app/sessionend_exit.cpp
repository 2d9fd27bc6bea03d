#include "app/sessionend.h"

#include <cstdlib>
#include <utility>

// Signals end a session on X (see QuitSignals), or the display itself goes:
// Qt then ends the process with exit() from inside the event loop, past
// every destructor, and only exit's own handlers still run.
namespace {

std::function<void()> *pending = nullptr;

void storeBeforeExit()
{
    if (pending)
        (*pending)();
}

} // namespace

struct SessionEnd::Filter
{
    std::function<void()> store;
};

SessionEnd::SessionEnd(std::function<void()> store)
    : filter(new Filter{std::move(store)})
{
    [[maybe_unused]] static const bool registered = std::atexit(storeBeforeExit) == 0;
    pending = &filter->store;
}

SessionEnd::~SessionEnd()
{
    pending = nullptr;
    delete filter;
}
