#ifndef APPLICATIONSETTINGS_H
#define APPLICATIONSETTINGS_H

// The application-wide Qt settings the program runs with.

// Those Qt reads while the QApplication is being built: call it before.
void applyStartUpSettings();

// Call it once the QApplication exists: the X11 platform plugin sets its
// own defaults while the application is being built.
void applyApplicationSettings();

#endif // APPLICATIONSETTINGS_H
