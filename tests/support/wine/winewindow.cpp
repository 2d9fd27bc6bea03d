/*
 * Finds a window under Wine by running a helper program there repeatedly until its one-line answer
 * parses, and turns that line into a WineWindow.
 */
#include "support/wine/winewindow.h"

#include "support/x/polling.h"
#include "support/files/programs.h"
#include "support/wine/wineuser.h"

WineWindow WineWindow::titled(const WineUser &user, const QString &title, int timeoutMs)
{
    WineWindow window;
    pollUntil(
        [&] {
            const QStringList fields = QString::fromLocal8Bit(user.run(programs::winTool(), {QStringLiteral("window"), title}))
                                           .trimmed()
                                           .split(QLatin1Char(' '));
            // Two handles, four frame numbers and two client sizes make eight fields. Empty output
            // splits into one empty field, so the poll goes on and, at the timeout, the window
            // returned still has an empty handle.
            if (fields.size() != 8)
                return false;
            window = {fields[0], fields[1], QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt()),
                      QSize(fields[6].toInt(), fields[7].toInt())};
            return true;
        },
        timeoutMs, 500);
    return window;
}
