#include "render/scenefiles.h"

QString sceneFragmentPath(int mode)
{
    // Widened so the largest mode names a path instead of overflowing.
    return QStringLiteral(":/fragment%1.glsl").arg(qint64(mode) + 1);
}

QString sceneTexturePath(int mode)
{
    return mode == 0 ? QStringLiteral(":/texture/noise.png") : QStringLiteral(":/texture/lichen.png");
}
