#include "render/sceneclock.h"

#include "render/scenetable.h"

#include <cmath>

SceneClock::SceneClock(int mode)
    : period(mode >= 0 && mode < sceneCount ? sceneTable[mode].period : 0)
    , fade(mode >= 0 && mode < sceneCount ? sceneTable[mode].fade : 0)
{
}

SceneTime SceneClock::at(qint64 elapsedMs) const
{
    SceneTime time;
    if (period <= 0) {
        time.time = float(double(elapsedMs) * unitsPerMs);
        return time;
    }
    // In doubles from the 64-bit count: exact to a nanosecond for centuries.
    double within = std::fmod(double(elapsedMs) * unitsPerMs, period);
    // A clock set back before the start still shows a frame of the period.
    if (within < 0)
        within += period;
    time.time = float(within);
    const double into = within - (period - fade);
    if (fade > 0 && into > 0) {
        const double x = into / fade;
        time.fadeTime = float(within - period);
        time.fade = float(x * x * (3 - 2 * x));
    }
    return time;
}

qint64 SceneClock::elapsedAt(double sceneTime)
{
    return qint64(std::llround(sceneTime / unitsPerMs));
}
