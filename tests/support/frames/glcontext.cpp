/*
 * Creates the surface first, as makeCurrent() needs it, and remembers whether the context took.
 */
#include "support/frames/glcontext.h"

CurrentContext::CurrentContext()
{
    surface.create();
    current = context.create() && context.makeCurrent(&surface);
}

CurrentContext::~CurrentContext()
{
    context.doneCurrent();
}

bool CurrentContext::isCurrent() const
{
    return current;
}
