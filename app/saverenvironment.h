#ifndef SAVERENVIRONMENT_H
#define SAVERENVIRONMENT_H

// Hosts give their savers less of the session than the session has: MATE's
// screensaver passes neither XDG_RUNTIME_DIR nor XDG_CACHE_HOME, a locker
// may run with no session bus. Qt would then make a runtime folder of its
// own in /tmp, and D-Bus would start a bus for the display that outlives the
// saver. Fills in what is missing, before the application object reads it,
// so no mode, the settings dialog's included, writes anything outside the
// program's configuration folder or leaves anything running.
void prepareSaverEnvironment();

#endif // SAVERENVIRONMENT_H
