#include "render/renderscale.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// A decision takes in this many frames, or fewer where they are slow, so
// the scale settles within seconds either way.
constexpr int framesPerDecision = 8;
constexpr double msPerDecision = 200;
// The first frame compiles the shaders on many drivers and sets up the
// toolkit's own drawing, which a software renderer takes 50 to 80 ms for,
// and the next few still compile what the toolkit draws them with: not
// what a frame costs, unless it costs far more than that anyway.
constexpr int warmUpFrames = framesPerDecision;
constexpr double warmUpBeyond = 10;
// A step up has to leave the frame under the budget; steps down may be
// larger, since the picture already stutters, and where frames cost more
// than twice the budget the scale goes where they fit at once.
constexpr double upRoom = 0.6;
constexpr double largestUp = 1.1;
constexpr double largestDown = 0.7;
constexpr double jumpBeyond = 2;
// Where the scale goes: a little under the budget.
constexpr double aim = 0.85;
// Frames skipped never leave the screen still for more than a second.
constexpr int mostTicksPerFrame = 40;

} // namespace

RenderScale::RenderScale(double pinned)
    : current(pinned > 0 && pinned <= 1 ? pinned : 1)
    , pinned(pinned > 0 && pinned <= 1)
    , warmUp(warmUpFrames)
    , costSum(0)
    , costCount(0)
    , every(1)
    , tick(0)
{
}

RenderScale RenderScale::fromEnvironment()
{
    bool number = false;
    const double value = qEnvironmentVariable("VELMORA_RENDER_SCALE").toDouble(&number);
    // Below the smallest frame the scale itself goes to, a window would
    // show a few flat pixels stretched: no scale anyone means.
    return RenderScale(number && value >= smallest ? value : 0);
}

double RenderScale::scale() const
{
    return current;
}

QSize RenderScale::pixels(const QSize &window) const
{
    return QSize(std::max(1, int(std::lround(window.width() * current))),
                 std::max(1, int(std::lround(window.height() * current))));
}

void RenderScale::measured(double milliseconds)
{
    if (pinned)
        return;
    // Even with its compiling, a first frame far over the budget says the
    // scale must come down: the next frames would take as long.
    if (warmUp > 0) {
        --warmUp;
        if (milliseconds <= warmUpBeyond * budgetMs)
            return;
    }
    costSum += milliseconds;
    if (++costCount < framesPerDecision && costSum < msPerDecision)
        return;
    const double cost = costSum / costCount;
    costSum = 0;
    costCount = 0;
    // A frame's cost goes with its pixels, the square of the scale.
    const double fitting = std::sqrt(aim * budgetMs / std::max(cost, 1e-3));
    const double before = current;
    if (cost > jumpBeyond * budgetMs)
        current = std::max(smallest, current * fitting);
    else if (cost > budgetMs)
        current = std::max(smallest, current * std::max(largestDown, fitting));
    else if (cost < upRoom * budgetMs)
        current = std::min(1.0, current * std::min(largestUp, fitting));
    // Ticks are skipped for what the smallest frame itself costs.
    every = current > smallest || before > smallest ? 1
                                                     : std::clamp(int(std::ceil(cost / budgetMs)), 1, mostTicksPerFrame);
}

void RenderScale::sceneChanged()
{
    warmUp = warmUpFrames;
}

bool RenderScale::draws()
{
    tick = (tick + 1) % every;
    return tick == 0;
}
