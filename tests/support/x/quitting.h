#ifndef QUITTING_H
#define QUITTING_H

#include <functional>

// Queues `cause`, then runs the application's own event loop until the
// application quits or `guardMs` have passed; true when it quit. The
// application's loop, unlike a local one, clears the quit request when it
// returns, so a quit cannot leak into later tests.
bool quitsWithin(int guardMs, const std::function<void()> &cause = {});

#endif // QUITTING_H
