#ifndef SCENEFILES_H
#define SCENEFILES_H

#include <QString>

// The bundle's files for a scene mode. A mode outside 0 to 2 names a
// fragment shader the bundle lacks.
QString sceneFragmentPath(int mode);
QString sceneTexturePath(int mode);

#endif // SCENEFILES_H
