/*
 * Leaves covering the screen to Qt: no shell is named and cover() does nothing.
 */
#include "saver/screencover.h"

namespace screencover {

QByteArray waylandShells()
{
    return QByteArray();
}

void cover(QWindow *, QScreen *)
{
}

} // namespace screencover
