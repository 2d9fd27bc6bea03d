#ifndef RENDERSCALE_H
#define RENDERSCALE_H

#include <QSize>

// The share of a window's device pixels a scene is drawn at. It follows
// what recent frames cost the graphics card, so that a frame takes about
// half of the 25 ms between frames: down where the card falls behind, up
// to every pixel where it keeps up. Changes come in small steps, and a step
// up waits for clear room, so the picture does not pump. Where even the
// smallest frame costs too much, ticks are skipped instead.
class RenderScale
{
public:
    // Pinned at `pinned` when that lies in (0, 1]; following otherwise.
    explicit RenderScale(double pinned = 0);
    // As VELMORA_RENDER_SCALE asks: a number in [smallest, 1] pins the
    // scale; unset, `auto` or anything else lets it follow.
    static RenderScale fromEnvironment();

    double scale() const;
    // The frame for a window of the given device pixels, at least a pixel
    // each way.
    QSize pixels(const QSize &window) const;
    // What one frame drawn at the current scale cost, in milliseconds.
    void measured(double milliseconds);
    // Another scene's shader is compiled at its first frame, as the first
    // scene's was.
    void sceneChanged();
    // Whether this timer tick draws a frame.
    bool draws();

    static constexpr double smallest = 0.125;
    static constexpr double budgetMs = 12.5;

private:
    double current;
    bool pinned;
    int warmUp;
    double costSum;
    int costCount;
    int every;
    int tick;
};

#endif // RENDERSCALE_H
