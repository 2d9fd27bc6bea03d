#ifndef DISPLAYPOWER_H
#define DISPLAYPOWER_H

// Whether anybody can see the display: on Windows a window asks to be told
// when the display goes off, dims or comes on (the console display state
// power setting); elsewhere nothing is told and the display counts as on.
// The header stays free of Qt and of any platform header.

#include <cstdint>

namespace displaypower {

enum class State { Unknown, Off, On, Dimmed };

// Asks for the display's changes as messages to the native window; an
// opaque registration, 0 where none could be made.
std::uintptr_t watch(std::uintptr_t window);
void unwatch(std::uintptr_t registration);

// The display state a native window message (a Win32 MSG) tells of;
// Unknown for every other message.
State stateIn(const void *message);

} // namespace displaypower

#endif // DISPLAYPOWER_H
