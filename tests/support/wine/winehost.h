#ifndef WINEHOST_H
#define WINEHOST_H

#include "support/wine/wineprocess.h"

#include <QRect>
#include <QString>

// A host window under Wine, as Windows' Screen Saver Settings has one: a
// dialog with a preview pane of the given client size, from
// velmora-wintool.
class WineHost
{
public:
    WineHost(const WineUser &user, const QSize &paneSize);

    // Handles in decimal; empty when the host did not start.
    QString pane() const;
    QString dialog() const;
    // The pane's client area on the screen.
    QRect paneOnScreen() const;

    // The pane's first child as "X Y WIDTH HEIGHT VISIBLE STYLE" (place in
    // the pane's client area, style in hexadecimal), or "none".
    QString child();
    // Whether the dialog is the foreground window.
    bool isForeground();
    bool destroyWindow();
    QString status();

private:
    WineProcess process;
    QString paneHandle;
    QString dialogHandle;
    QRect paneRect;
};

#endif // WINEHOST_H
