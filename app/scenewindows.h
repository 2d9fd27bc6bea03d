#ifndef SCENEWINDOWS_H
#define SCENEWINDOWS_H

#include "platform/hostwindow.h"
#include "saver/hosttie.h"

class QWidget;

// The windows the entry shows a scene in. Where the system's OpenGL cannot
// draw the scenes, plain white windows that behave alike take their places:
// the entry decides that here, once.
class SceneWindows
{
public:
    // `scene` is shown for this run alone; -1 shows the settings file's.
    explicit SceneWindows(int scene);

    // Top-level, for one screen.
    QWidget *newScreenWindow() const;
    QWidget *newHostWindow(hostwindow::Handle host, HostTie::Size size) const;

private:
    const bool drawn;
    const int scene;
};

#endif // SCENEWINDOWS_H
