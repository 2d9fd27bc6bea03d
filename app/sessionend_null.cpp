#include "app/sessionend.h"

// Signals end a session on X; see QuitSignals.
struct SessionEnd::Filter
{
};

SessionEnd::SessionEnd(std::function<void()>)
{
}

SessionEnd::~SessionEnd() = default;
