#ifndef SCENECLOCK_H
#define SCENECLOCK_H

#include <QtGlobal>

// What a scene's shader sees of the time: iTime, and during a fade the
// next period's time iFadeTime with its picture's weight iFade.
struct SceneTime
{
    float time = 0;
    float fadeTime = 0;
    float fade = 0;
};

// The shaders' clock, which runs at half the wall clock. A float of an
// ever-growing time would step coarser than a frame within days, and the
// scenes' sines and hashes of it turn to moiré, so each scene's time runs
// over a period of its own and starts again: Aurora moves by sines alone
// and repeats exactly; the others cross-fade over the period's last stretch
// into the picture the next period starts with. Either way no frame jumps,
// and the time stays below 4096, where a float still steps in well under a
// twentieth of a frame's advance.
class SceneClock
{
public:
    // The clock of a scene in the table; any other mode's runs unbounded.
    explicit SceneClock(int mode);

    SceneTime at(qint64 elapsedMs) const;

    // The elapsed milliseconds at which an unbounded scene time is reached.
    static qint64 elapsedAt(double sceneTime);

    static constexpr double unitsPerMs = 0.0005;

private:
    double period;
    double fade;
};

#endif // SCENECLOCK_H
