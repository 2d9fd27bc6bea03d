#include "render/scenechoice.h"

#include "render/scenesettings.h"
#include "render/scenetable.h"

#include <QStringList>

#include <cstdio>

SceneChoice::SceneChoice()
    : settingsPath(settingsPathInUse())
    , readMode(readSceneMode(settingsPath, defaultSceneMode))
    , currentMode(readMode)
    , chosen(false)
{
}

int SceneChoice::mode() const
{
    return currentMode;
}

void SceneChoice::setMode(int mode)
{
    currentMode = mode;
    chosen = true;
}

void SceneChoice::save()
{
    // Another dialog or program stored a scene since this one was read:
    // the file is theirs. Without a file the scene is stored as ever.
    if (!chosen && readSceneMode(settingsPathInUse(), readMode) != readMode)
        return;
    QStringList failures;
    bool fault = false;
    const QString written = writeSceneMode(settingsPath, currentMode, &failures, &fault);
    if (written.isEmpty()) {
        const QString text = QStringLiteral("The scene choice %1 could not be saved: %2.")
                                 .arg(currentMode)
                                 .arg(failures.join(QStringLiteral("; ")));
        std::fprintf(stderr, "Velmora7: %s\n", qPrintable(text));
        logFailure(text);
        return;
    }
    // A disk that failed under the file in use is worth a word even when
    // the choice found a place.
    if (fault)
        std::fprintf(stderr, "Velmora7: %s; the scene choice %d was saved to %s.\n",
                     qPrintable(failures.join(QStringLiteral("; "))), currentMode, qPrintable(written));
    settingsPath = written;
}
