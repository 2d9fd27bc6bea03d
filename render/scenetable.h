#ifndef SCENETABLE_H
#define SCENETABLE_H

#include <QString>
#include <QtGlobal>

// Every scene the bundle holds, in mode order: its one home for name,
// texture and the period its time runs over. The names are marked for
// translation in the "Scene" context.
struct SceneEntry
{
    const char *name;
    const char *texture;
    // Scene time (half a second a unit) after which the scene starts again,
    // and the stretch before that over which it fades into its start; no
    // fade for a scene that repeats on its own.
    double period;
    double fade;
};

// Aurora turns with 0.05 and 0.06 radians a unit: both repeat after 200 pi.
// The others' first hour (1800 units) is kept as it was; they fade in the
// four minutes after it.
constexpr SceneEntry sceneTable[] = {
    {QT_TRANSLATE_NOOP("Scene", "Aurora"), ":/texture/noise.png", 628.318530717958648, 0},
    {QT_TRANSLATE_NOOP("Scene", "Dawn"), ":/texture/lichen.png", 1920, 120},
    {QT_TRANSLATE_NOOP("Scene", "Sunset"), ":/texture/lichen.png", 1920, 120},
};
constexpr int sceneCount = int(sizeof sceneTable / sizeof sceneTable[0]);

// The scene shown while no settings file exists: Sunset.
constexpr int defaultSceneMode = 2;

// A scene's English name, and the name in the user's language.
QString sceneName(int mode);
QString sceneDisplayName(int mode);

// The mode of a scene named in any letter case or by its number in the
// table; -1 for none.
int sceneModeNamed(const QString &name);

// The bundle's files for a scene mode. A mode outside the table names a
// fragment shader the bundle lacks, so it builds no scene.
QString sceneFragmentPath(int mode);
QString sceneTexturePath(int mode);

#endif // SCENETABLE_H
