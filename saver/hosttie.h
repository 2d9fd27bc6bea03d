#ifndef HOSTTIE_H
#define HOSTTIE_H

#include "platform/hostwindow.h"

#include <QSize>

class QWidget;

// A top-level window put inside a host's window (a control panel's preview
// pane, an X screensaver host's window): the host's child at its origin,
// filling its client area in device pixels, never taking activation. Once
// shown, the window waits a little for the host and ends the application
// when the host is gone; one that follows its host takes each new size too.
class HostTie
{
public:
    enum class Size { Kept, Followed };

    HostTie(QWidget *window, hostwindow::Handle host, Size size);

    // On each show: waits for a host not seen yet, then checks it every
    // second on a timer of the window's; without a host the application
    // ends at once.
    void shown();
    // On each of the window's timer ticks.
    void ticked();
    // Whether anyone can see the window: a host that is unmapped (minimised,
    // never shown) hides it as well.
    bool isViewable() const;

private:
    QSize hostSize() const;
    bool waitForHost() const;

    QWidget *const window;
    const hostwindow::Handle host;
    const Size size;
    // A host that was there when the window was made and has gone since
    // will not come back.
    const bool hostSeen;
};

#endif // HOSTTIE_H
