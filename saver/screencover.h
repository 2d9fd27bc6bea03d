#ifndef SCREENCOVER_H
#define SCREENCOVER_H

#include <QByteArray>

class QScreen;
class QWindow;

// How a full-screen window covers its screen. On X and Windows full screen
// does; on Wayland, where the compositor offers the layer shell and the
// program was built with layer-shell-qt, the window is put above panels and
// docks on the overlay layer, which xdg-shell's full screen is not.
namespace screencover {

// The shell integrations for Qt's Wayland platform to try in order, to be
// set before the application object exists; empty for Qt's own choice.
QByteArray waylandShells();

// For `window`, made but not yet shown: above everything on `screen`, with
// the keyboard to itself. Nothing on other platforms or shells.
void cover(QWindow *window, QScreen *screen);

} // namespace screencover

#endif // SCREENCOVER_H
