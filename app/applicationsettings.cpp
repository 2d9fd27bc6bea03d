#include "app/applicationsettings.h"

#include <QGuiApplication>

void applyStartUpSettings()
{
    // Dialogs keep their proportions at 125 to 200 per cent: Qt 5 scales
    // widgets by the screen's scaling only when asked (Qt 6 always does),
    // exactly as set, where it would round 150 per cent up to 200. The
    // scenes are computed at device pixels either way.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void applyApplicationSettings()
{
    // Moves are counted, so each must arrive: by default Qt merges the moves
    // that queue up while a slow frame is drawn, and the count would then
    // depend on how fast the scene renders.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}
