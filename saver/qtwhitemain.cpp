#include "saver/qtwhitemain.h"

// A window of its own, owned by no other: Windows would not activate it
// otherwise.
QtWhiteMain::QtWhiteMain()
    : QtWhite(nullptr)
    , input(this, [this] { return grab().toImage(); })
{
}

bool QtWhiteMain::event(QEvent *event)
{
    input.take(event);
    return QtWhite::event(event);
}
