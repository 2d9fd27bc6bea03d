#ifndef FRAMECOST_H
#define FRAMECOST_H

#include <QElapsedTimer>
#include <QVector>

#include <functional>

class QOpenGLTimerQuery;

// What each frame costs the graphics card, in milliseconds. Where the
// context has timer queries, the card times the drawing itself and the
// answer is read frames later, without waiting for it. A software renderer's
// card is the processor: there it is the processor time the whole process
// spent from the start of drawing to the finished frame, shared out over
// the processor's cores as the renderer shares the work. Elsewhere it is
// the time from the start of drawing to the finished frame.
class FrameCost
{
public:
    using Report = std::function<void(double milliseconds)>;

    explicit FrameCost(Report report);
    ~FrameCost();

    // With the drawing context current: once, and before the context goes.
    void initialize();
    void release();
    // Around a frame's drawing, with the context current.
    void begin();
    void end();
    // When the frame is on screen.
    void finished();

private:
    enum class Way { TimerQueries, ProcessorTime, Elapsed };

    void collect();
    static double processorMs();

    Report report;
    Way way;
    QVector<QOpenGLTimerQuery *> queries;
    QVector<QOpenGLTimerQuery *> pending;
    QOpenGLTimerQuery *running;
    QElapsedTimer drawing;
    double processorAtStart;
};

#endif // FRAMECOST_H
