#include "render/framecost.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtGui/qtguiglobal.h>
// Timer queries are desktop OpenGL's alone.
#if !QT_CONFIG(opengles2)
#include <QOpenGLTimerQuery>
#define VELMORA_TIMER_QUERIES
#endif

namespace {

// Enough for the answers of a few frames in flight.
constexpr int queryCount = 4;

#ifdef VELMORA_TIMER_QUERIES
bool isSoftware()
{
    const GLubyte *name = QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER);
    const QByteArray renderer = name ? QByteArray(reinterpret_cast<const char *>(name)).toLower() : QByteArray();
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("software");
}
#endif

} // namespace

FrameCost::FrameCost(Report report)
    : report(std::move(report))
    , running(nullptr)
    , timed(false)
{
}

FrameCost::~FrameCost()
{
    release();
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

void FrameCost::initialize()
{
#ifdef VELMORA_TIMER_QUERIES
    // A software renderer's "graphics card" is the processor: its timer
    // queries time the queueing of the work, not the drawing, which the
    // time to the finished frame does.
    if (isSoftware())
        return;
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
#endif
    timed = !queries.isEmpty();
}

bool FrameCost::usesTimerQueries() const
{
    return timed;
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
    if (!usesTimerQueries())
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
    if (!usesTimerQueries() && drawing.isValid()) {
        report(drawing.nsecsElapsed() / 1e6);
        drawing.invalidate();
    }
}
