#ifndef SESSIONEND_H
#define SESSIONEND_H

#include <functional>

// Stores what must not be lost when the user's session ends while the
// program runs, before the system may end it. On Windows log-off and
// shut-down ask each window first (WM_QUERYENDSESSION) and then tell it
// (WM_ENDSESSION), and the process may be gone as soon as that returns;
// the Windows build's Qt has no session manager to pass them on. On X the
// session's end comes as a signal, which QuitSignals turns into an
// ordinary end, or as the end of the display, after which Qt ends the
// process at once: the store then runs on the way out.
class SessionEnd
{
public:
    explicit SessionEnd(std::function<void()> store);
    ~SessionEnd();

    SessionEnd(const SessionEnd &) = delete;
    SessionEnd &operator=(const SessionEnd &) = delete;

private:
    struct Filter;
    Filter *filter = nullptr;
};

#endif // SESSIONEND_H
