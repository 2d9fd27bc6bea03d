#ifndef SCENEWRAPS_H
#define SCENEWRAPS_H

#include <QtGlobal>

// The first elapsed millisecond at or after `elapsedMs` at which the scene
// of `mode` starts its period again.
qint64 sceneWrapAfter(int mode, qint64 elapsedMs);

#endif // SCENEWRAPS_H
