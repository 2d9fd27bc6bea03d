#include "windows/screencover.h"

#include <LayerShellQt/Window>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace screencover {

// Compositors without the layer shell (GNOME, weston) fail its integration;
// Qt then takes the next, and the window goes full screen as elsewhere.
QByteArray waylandShells()
{
    return QByteArrayLiteral("layer-shell;xdg-shell");
}

void cover(QWindow *window, QScreen *screen)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    LayerShellQt::Window *layer = LayerShellQt::Window::get(window);
    layer->setLayer(LayerShellQt::Window::LayerOverlay);
    layer->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop)
                      | LayerShellQt::Window::AnchorBottom | LayerShellQt::Window::AnchorLeft
                      | LayerShellQt::Window::AnchorRight);
    // -1: over panels' exclusive zones too, rather than beside them.
    layer->setExclusiveZone(-1);
    layer->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityExclusive);
    layer->setDesiredOutput(screen);
    layer->setScope(QStringLiteral("velmora7"));
}

} // namespace screencover
