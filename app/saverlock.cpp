#include "app/saverlock.h"

#include <QString>

SaverLock::SaverLock()
    : file(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Velmora7-saver.lock"))
    , held(false)
{
    // A saver runs for hours: only a lock whose process has gone is stale.
    file.setStaleLockTime(0);
    held = file.tryLock(0);
}

bool SaverLock::isHeld() const
{
    return held;
}
