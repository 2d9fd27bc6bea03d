#include "render/scenetable.h"

#include <QCoreApplication>

namespace {

bool inTable(int mode)
{
    return mode >= 0 && mode < sceneCount;
}

} // namespace

QString sceneName(int mode)
{
    return inTable(mode) ? QString::fromLatin1(sceneTable[mode].name) : QString();
}

QString sceneDisplayName(int mode)
{
    return inTable(mode) ? QCoreApplication::translate("Scene", sceneTable[mode].name) : QString();
}

int sceneModeNamed(const QString &name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber, 10);
    if (isNumber)
        return inTable(number) ? number : -1;
    for (int mode = 0; mode < sceneCount; ++mode) {
        if (name.compare(QLatin1String(sceneTable[mode].name), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return -1;
}

QString sceneFragmentPath(int mode)
{
    // Widened so the largest mode names a path instead of overflowing.
    return QStringLiteral(":/fragment%1.glsl").arg(qint64(mode) + 1);
}

QString sceneTexturePath(int mode)
{
    // Scenes outside the table still get a texture, as the renderer always
    // binds one.
    return QString::fromLatin1(sceneTable[inTable(mode) ? mode : sceneCount - 1].texture);
}
