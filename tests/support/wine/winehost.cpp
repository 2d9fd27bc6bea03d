/*
 * Drives a helper program that owns a dialog with a pane, over its standard input and output. The
 * constructor reads one line with the handles and place; after that child(), isForeground() and
 * destroyWindow() each write a command and read one line in reply, so a reply left unread would be
 * taken for the next command's.
 */
#include "support/wine/winehost.h"

#include "support/files/programs.h"

WineHost::WineHost(const WineUser &user, const QSize &paneSize)
    : process(user, programs::winTool(),
              {QStringLiteral("host"), QString::number(paneSize.width()), QString::number(paneSize.height())})
{
    const QStringList fields = process.readLine().split(QLatin1Char(' '));
    // "100 20 30 200" gives pane 100, its corner at (20, 30) and dialog 200. Any other count of
    // fields leaves both handles empty.
    if (fields.size() == 4) {
        paneHandle = fields[0];
        paneRect = QRect(QPoint(fields[1].toInt(), fields[2].toInt()), paneSize);
        dialogHandle = fields[3];
    }
}

QString WineHost::pane() const
{
    return paneHandle;
}

QString WineHost::dialog() const
{
    return dialogHandle;
}

QRect WineHost::paneOnScreen() const
{
    return paneRect;
}

QString WineHost::child()
{
    process.write("child\n");
    return process.readLine();
}

bool WineHost::isForeground()
{
    process.write("foreground\n");
    return process.readLine() == QStringLiteral("dialog");
}

bool WineHost::destroyWindow()
{
    process.write("destroy\n");
    return process.readLine() == QStringLiteral("destroyed");
}

QString WineHost::status()
{
    return process.status();
}
