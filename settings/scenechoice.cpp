#include "settings/scenechoice.h"

#include "settings/failurelog.h"
#include "settings/scenesettings.h"

#include <QStringList>

SceneChoice::SceneChoice(int defaultMode)
    : settingsPath(settingsPathInUse())
    , readMode(readSceneMode(settingsPath, defaultMode))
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
        reportFailure(text, FailureKept::InTheLog);
        return;
    }
    // A disk that failed under the file in use is worth a word even when
    // the choice found a place.
    if (fault)
        reportFailure(QStringLiteral("%1; the scene choice %2 was saved to %3.")
                          .arg(failures.join(QStringLiteral("; ")), QString::number(currentMode), written));
    settingsPath = written;
}
