#include "app/applicationsettings.h"

#include <QCoreApplication>

void applyApplicationSettings()
{
    // Moves are counted, so each must arrive: by default Qt merges the moves
    // that queue up while a slow frame is drawn, and the count would then
    // depend on how fast the scene renders.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // Qt would keep its own compiled shaders in the user's cache folder; a
    // screensaver leaves the home as it found it.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}
