#ifndef FRAMECOST_H
#define FRAMECOST_H

#include <QElapsedTimer>
#include <QVector>

#include <functional>

class QOpenGLTimerQuery;

// What each frame costs the graphics card, in milliseconds. Where the
// context has timer queries, the card times the drawing itself and the
// answer is read frames later, without waiting for it; elsewhere it is the
// time from the start of drawing to the finished frame.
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

    bool usesTimerQueries() const;

private:
    void collect();

    Report report;
    QVector<QOpenGLTimerQuery *> queries;
    QVector<QOpenGLTimerQuery *> pending;
    QOpenGLTimerQuery *running;
    bool timed;
    QElapsedTimer drawing;
};

#endif // FRAMECOST_H
