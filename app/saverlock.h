#ifndef SAVERLOCK_H
#define SAVERLOCK_H

#include <QLockFile>

// One screensaver a user at a time. Wayland's idle daemons start the saver
// again whenever the user is idle again, also while one still runs; the
// lock, in the user's runtime folder, lets the later one see the first. A
// lock whose process has gone is taken over.
class SaverLock
{
public:
    SaverLock();

    // False when another saver of the user's holds it.
    bool isHeld() const;

private:
    QLockFile file;
    bool held;
};

#endif // SAVERLOCK_H
