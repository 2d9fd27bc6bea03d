/*
 * Settles the platform by writing the process environment, which Qt reads when the application
 * object is built. The tests go in order: a mode bound to X, a platform asked for by name, then a
 * Wayland display that opens.
 */
#include "app/displayplatform.h"

#include "platform/displaycheck.h"
#include "saver/screencover.h"

#include <QByteArray>

bool needsXWindow(StartMode mode)
{
    return mode == StartMode::Preview || mode == StartMode::Hosted;
}

bool chooseDisplayPlatform(StartMode mode)
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (needsXWindow(mode)) {
        // A list such as "wayland;xcb" matches too.
        if (asked.startsWith("wayland"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        return false;
    }
    if (!asked.isEmpty())
        return asked.startsWith("wayland");
    // A Wayland display that cannot be opened leaves X, as before Wayland.
    if (!displaycheck::missingWaylandDisplay().empty())
        return false;
    qputenv("QT_QPA_PLATFORM", "wayland");
    const QByteArray shells = screencover::waylandShells();
    // A shell integration already set wins.
    if (mode == StartMode::Screensaver && !shells.isEmpty() && qEnvironmentVariableIsEmpty("QT_WAYLAND_SHELL_INTEGRATION"))
        qputenv("QT_WAYLAND_SHELL_INTEGRATION", shells);
    return true;
}
