#include "saver/screencover.h"

#include <LayerShellQt/Window>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace screencover {

QByteArray waylandShells()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's layer-shell-qt gives the layer shell to each window cover()
    // takes; as Qt's shell for every window, it would leave the windows
    // unshown where the compositor has no layer shell (weston).
    return QByteArray();
#else
    // Compositors without the layer shell (GNOME, weston) fail its
    // integration; Qt then takes the next, and the window goes full screen
    // as elsewhere.
    return QByteArrayLiteral("layer-shell;xdg-shell");
#endif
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
    // The window is on its screen already: Qt 6's layer-shell-qt takes the
    // output from there, Qt 5's must be told.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    Q_UNUSED(screen);
    layer->setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
#else
    layer->setDesiredOutput(screen);
#endif
    layer->setScope(QStringLiteral("velmora7"));
}

} // namespace screencover
