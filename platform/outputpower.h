#ifndef OUTPUTPOWER_H
#define OUTPUTPOWER_H

// Whether a Wayland output is powered: where the compositor tells it
// (wlroots' output power management: sway, Hyprland, labwc, river, ...),
// a connection of the program's own hears each output's power by the
// output's name. Idle daemons power outputs off while the saver runs, and
// nothing else tells a Wayland client that nobody sees it. Nothing is told
// elsewhere. The header stays free of Qt and of any platform header.

namespace outputpower {

enum class State { Unknown, Off, On };

struct Watch;

// A watch of every output; nullptr where none could be made.
Watch *watch();
void unwatch(Watch *watch);

// The descriptor to wait on for news; -1 once the connection is gone.
int descriptor(const Watch *watch);

// Takes in the news that has come, without waiting for more; false once
// the connection broke, when every output's power is unknown.
bool read(Watch *watch);

// The power of the output named `name` as last told.
State stateOf(const Watch *watch, const char *name);

} // namespace outputpower

#endif // OUTPUTPOWER_H
