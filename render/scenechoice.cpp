#include "render/scenechoice.h"

#include "render/scenesettings.h"
#include "render/scenetable.h"

SceneChoice::SceneChoice()
    : settingsPath(settingsPathInUse())
    , currentMode(readSceneMode(settingsPath, defaultSceneMode))
{
}

int SceneChoice::mode() const
{
    return currentMode;
}

void SceneChoice::setMode(int mode)
{
    currentMode = mode;
}

void SceneChoice::save()
{
    const QString written = writeSceneMode(settingsPath, currentMode);
    if (written.isEmpty())
        logFailure(QStringLiteral("The scene choice %1 could not be saved to %2 or %3.")
                       .arg(currentMode)
                       .arg(settingsPath, userSettingsPath()));
    else
        settingsPath = written;
}
