/*
 * Starts an Xvfb server in the constructor, learns its display number from its output and stops it
 * in the destructor. Tools reach the server through environment(), which adds DISPLAY to the
 * test's own variables; the member run(), xdotool() and clipboardImage() build on it. A server
 * that fails to start leaves the name empty, which isRunning() reports as false.
 */
#include "support/virtualdisplay.h"

#include <QElapsedTimer>

VirtualDisplay::VirtualDisplay(const QList<QSize> &screens)
{
    // The server picks a free display number itself and writes it to its
    // standard output once it takes connections, so parallel tests never
    // collide.
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                          QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-ac")};
    if (screens.size() > 1)
        arguments << QStringLiteral("+xinerama") << QStringLiteral("-extension") << QStringLiteral("RANDR");
    for (int i = 0; i < screens.size(); ++i) {
        // Sizes become 24-bit screens: the default 800 by 600 gives -screen 0 800x600x24.
        arguments << QStringLiteral("-screen") << QString::number(i)
                  << QStringLiteral("%1x%2x24").arg(screens[i].width()).arg(screens[i].height());
    }
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("Xvfb"), arguments);
    server.waitForStarted();
    QElapsedTimer clock;
    clock.start();
    // Waits in short steps so that a server that dies ends the loop early, within ten seconds in
    // all.
    while (!server.canReadLine() && server.state() == QProcess::Running && clock.elapsed() < 10000)
        server.waitForReadyRead(100);
    const QByteArray number = server.readLine().trimmed();
    // A printed 5 becomes the name :5.
    if (!number.isEmpty())
        displayName = QLatin1Char(':') + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay()
{
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished(1000);
}

bool VirtualDisplay::isRunning() const
{
    if (displayName.isEmpty() || server.state() != QProcess::Running)
        return false;
    // The process may run without serving, so a real client has to connect and succeed too.
    QProcess probe;
    probe.setProcessEnvironment(environment());
    probe.start(QStringLiteral("xdpyinfo"), QStringList());
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QString VirtualDisplay::name() const
{
    return displayName;
}

QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    // Makes Mesa render in software, so results do not depend on a graphics card.
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    return environment;
}

QByteArray VirtualDisplay::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    return run(environment(), program, arguments, timeoutMs);
}

QByteArray VirtualDisplay::run(const QProcessEnvironment &environment, const QString &program,
                               const QStringList &arguments, int timeoutMs)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    // A tool that overruns is killed, and what it printed until then is still returned; the exit
    // status is not reported.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
    }
    return tool.readAllStandardOutput();
}

QByteArray VirtualDisplay::xdotool(const QStringList &arguments) const
{
    return run(QStringLiteral("xdotool"), arguments);
}

QImage VirtualDisplay::clipboardImage() const
{
    const QByteArray png = run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                         QStringLiteral("-t"), QStringLiteral("image/png"),
                                                         QStringLiteral("-o")});
    // No output means no PNG on offer, so the null image is returned without decoding.
    return png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
}
