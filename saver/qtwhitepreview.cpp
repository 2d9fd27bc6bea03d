/*
 * Drives a HostTie from event(): the base class handles each event first, then Show starts the
 * watch on the host and Timer repeats it, while the base's answer is what the caller gets.
 */
#include "saver/qtwhitepreview.h"

#include <QEvent>

QtWhitePreview::QtWhitePreview(hostwindow::Handle host, HostTie::Size size)
    : QtWhite(nullptr)
    , tie(this, host, size)
{
}

bool QtWhitePreview::event(QEvent *event)
{
    const bool handled = QtWhite::event(event);
    if (event->type() == QEvent::Show)
        tie.shown();
    else if (event->type() == QEvent::Timer)
        tie.ticked();
    return handled;
}
