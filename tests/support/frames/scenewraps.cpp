/*
 * Rounds up to whole periods, then to whole milliseconds; an elapsed time of 0 gives 0.
 */
#include "support/frames/scenewraps.h"

#include "render/sceneclock.h"
#include "render/scenetable.h"

#include <cmath>

qint64 sceneWrapAfter(int mode, qint64 elapsedMs)
{
    const double period = sceneTable[mode].period;
    const double periods = std::ceil(elapsedMs * SceneClock::unitsPerMs / period);
    return qint64(std::ceil(periods * period / SceneClock::unitsPerMs));
}
