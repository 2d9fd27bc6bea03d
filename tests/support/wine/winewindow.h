#ifndef WINEWINDOW_H
#define WINEWINDOW_H

#include <QRect>
#include <QSize>
#include <QString>

class WineUser;

// A visible top-level window under Wine as Windows itself sees it, read by
// velmora-wintool: handles in decimal, the frame on the screen and the
// client area's size.
struct WineWindow
{
    QString handle; // empty when no such window came
    QString owner;  // "0" for none
    QRect frame;
    QSize client;

    // The window of that title, once there is one (Wine starts slowly on a
    // busy machine).
    static WineWindow titled(const WineUser &user, const QString &title, int timeoutMs = 60000);
};

#endif // WINEWINDOW_H
