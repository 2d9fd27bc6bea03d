#include "render/framecost.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>
#include <QtGui/qtguiglobal.h>
// Timer queries are desktop OpenGL's alone.
#if !QT_CONFIG(opengles2)
#include <QOpenGLTimerQuery>
#define VELMORA_TIMER_QUERIES
#endif

#include <algorithm>

#ifdef Q_OS_UNIX
#include <time.h>
#endif

namespace {

// Enough for the answers of a few frames in flight.
constexpr int queryCount = 4;

// Mesa's software renderers; their timer queries time the queueing of the
// work, not the drawing.
bool isSoftware()
{
    const GLubyte *name = QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER);
    const QByteArray renderer = name ? QByteArray(reinterpret_cast<const char *>(name)).toLower() : QByteArray();
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("software");
}

} // namespace

FrameCost::FrameCost(Report report)
    : report(std::move(report))
    , way(Way::Elapsed)
    , running(nullptr)
    , processorAtStart(0)
{
}

FrameCost::~FrameCost()
{
    release();
}

void FrameCost::initialize()
{
    if (isSoftware()) {
        if (processorMs() >= 0)
            way = Way::ProcessorTime;
        return;
    }
#ifdef VELMORA_TIMER_QUERIES
    for (int i = 0; i < queryCount; ++i) {
        auto *query = new QOpenGLTimerQuery;
        if (!query->create()) {
            delete query;
            break;
        }
        queries << query;
    }
    // A part would only mislead.
    if (queries.size() < queryCount) {
        qDeleteAll(queries);
        queries.clear();
    }
    if (!queries.isEmpty())
        way = Way::TimerQueries;
#endif
}

// The queries go with the context they were made in.
void FrameCost::release()
{
#ifdef VELMORA_TIMER_QUERIES
    qDeleteAll(queries);
    qDeleteAll(pending);
    delete running;
#endif
    queries.clear();
    pending.clear();
    running = nullptr;
}

// The whole process's, all threads; negative where the system has no such
// clock.
double FrameCost::processorMs()
{
#ifdef Q_OS_UNIX
    timespec now;
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) == 0)
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#endif
    return -1;
}

void FrameCost::collect()
{
#ifdef VELMORA_TIMER_QUERIES
    while (!pending.isEmpty() && pending.first()->isResultAvailable()) {
        QOpenGLTimerQuery *query = pending.takeFirst();
        report(double(query->waitForResult()) / 1e6);
        queries << query;
    }
#endif
}

void FrameCost::begin()
{
    drawing.start();
    processorAtStart = way == Way::ProcessorTime ? processorMs() : 0;
    if (way != Way::TimerQueries)
        return;
    collect();
    // With every query still out, this frame goes untimed.
    running = queries.isEmpty() ? nullptr : queries.takeFirst();
#ifdef VELMORA_TIMER_QUERIES
    if (running)
        running->begin();
#endif
}

void FrameCost::end()
{
    if (!running)
        return;
#ifdef VELMORA_TIMER_QUERIES
    running->end();
#endif
    pending << running;
    running = nullptr;
}

void FrameCost::finished()
{
    if (way == Way::TimerQueries || !drawing.isValid())
        return;
    if (way == Way::ProcessorTime)
        report((processorMs() - processorAtStart) / std::max(1, QThread::idealThreadCount()));
    else
        report(drawing.nsecsElapsed() / 1e6);
    drawing.invalidate();
}
