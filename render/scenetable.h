#ifndef SCENETABLE_H
#define SCENETABLE_H

#include <QString>
#include <QtGlobal>

// Every scene the bundle holds, in mode order: its one home for name and
// texture. The names are marked for translation in the "Scene" context.
struct SceneEntry
{
    const char *name;
    const char *texture;
};

constexpr SceneEntry sceneTable[] = {
    {QT_TRANSLATE_NOOP("Scene", "Aurora"), ":/texture/noise.png"},
    {QT_TRANSLATE_NOOP("Scene", "Dawn"), ":/texture/lichen.png"},
    {QT_TRANSLATE_NOOP("Scene", "Sunset"), ":/texture/lichen.png"},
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
