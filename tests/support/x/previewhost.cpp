/*
 * Runs a helper program that owns an X window and talks to it in lines: requests go to its
 * standard input, answers come from its standard output. The first line, read in the constructor,
 * is the window id that the xdotool and xwininfo calls use later. Lines are taken in the order
 * they arrive, so requests and waits must follow the order in which the host writes.
 */
#include "support/x/previewhost.h"

#include "support/files/programs.h"
#include "support/x/virtualdisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

PreviewHost::PreviewHost(const QProcessEnvironment &environment, const QSize &size, const QStringList &command)
    : hostEnvironment(environment)
{
    host.setProcessEnvironment(environment);
    // Only the error output is passed through; standard output has to stay readable here, as it
    // carries the answers.
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(programs::testHost(),
               QStringList{QStringLiteral("%1x%2").arg(size.width()).arg(size.height())} + command);
    host.waitForStarted();
    id = waitForLine(10000);
}

PreviewHost::~PreviewHost()
{
    // Lets this process's toolkit send what it still has for windows inside
    // the host (their destruction, say) while the host is there to take it.
    QCoreApplication::processEvents();
    // The end of its input is the host's cue to finish; one still running after five seconds is
    // killed.
    host.closeWriteChannel();
    if (!host.waitForFinished(5000)) {
        host.kill();
        host.waitForFinished(1000);
    }
}

QString PreviewHost::window() const
{
    return id;
}

bool PreviewHost::destroyWindow()
{
    return ask(QStringLiteral("destroy")) == QLatin1String("destroyed");
}

void PreviewHost::resizeWindow(const QSize &size)
{
    VirtualDisplay::run(hostEnvironment, QStringLiteral("xdotool"),
                        {QStringLiteral("windowsize"), id, QString::number(size.width()), QString::number(size.height())});
}

QImage PreviewHost::grab()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("host.ppm"));
    // The image is loaded before the temporary folder and the file in it are removed on return.
    // Any answer but "grabbed", a timeout included, gives a null image.
    return ask(QStringLiteral("grab ") + path) == QLatin1String("grabbed") ? QImage(path, "PPM") : QImage();
}

// xwininfo lists each child as `ID "name": ("res" "class")  WxH+X+Y  +RX+RY`.
QList<PreviewHost::Child> PreviewHost::children() const
{
    const QByteArray listing = VirtualDisplay::run(
        hostEnvironment, QStringLiteral("xwininfo"),
        {QStringLiteral("-int"), QStringLiteral("-children"), QStringLiteral("-id"), id});
    // Captures the id, the size and the position within the parent, in that order. A line `
    // 4194305 "a": ("b" "B")  300x200+10+-5  +110+95` gives id 4194305 and QRect(10, -5, 300,
    // 200); the position on the screen is left out.
    const QRegularExpression line(QStringLiteral("^\\s+(\\d+) .*\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s"),
                                  QRegularExpression::MultilineOption);
    QList<Child> found;
    for (auto match = line.globalMatch(QString::fromLocal8Bit(listing)); match.hasNext();) {
        const QRegularExpressionMatch child = match.next();
        found << Child{child.captured(1).toULongLong(),
                       QRect(child.captured(4).toInt(), child.captured(5).toInt(), child.captured(2).toInt(),
                             child.captured(3).toInt())};
    }
    return found;
}

int PreviewHost::waitForCommandEnd(int timeoutMs)
{
    // "exited 3" gives 3. A timeout gives an empty line, which does not match, and so -1.
    const QRegularExpressionMatch ended = QRegularExpression(QStringLiteral("^exited (\\d+)$")).match(waitForLine(timeoutMs));
    return ended.hasMatch() ? ended.captured(1).toInt() : -1;
}

QString PreviewHost::waitForLine(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Output may arrive without a complete line, so the loop waits again with the time that is
    // left. The lower bound of 1 matters because -1 would make waitForReadyRead() wait without
    // limit. After a timeout or the host's end, readLine() returns whatever is buffered, possibly
    // nothing.
    while (!host.canReadLine() && clock.elapsed() < timeoutMs && host.state() == QProcess::Running)
        host.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
    return QString::fromLocal8Bit(host.readLine()).trimmed();
}

QString PreviewHost::ask(const QString &request, int timeoutMs)
{
    host.write(request.toLocal8Bit() + '\n');
    host.waitForBytesWritten(timeoutMs);
    return waitForLine(timeoutMs);
}
