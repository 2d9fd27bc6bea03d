/*
 * Starts an Xvfb server as a child process, learns its display number from what it prints, and
 * hands that number to client programs as DISPLAY. The constructor blocks until the number is
 * there or the wait is over; without one displayName stays empty and isRunning() is false, so a
 * test asks that first. The desktop tools go through the static run(), while grab() speaks to the
 * server itself, over a new xcb connection for each picture. grabUntil() and waitForChanges() only
 * repeat grab() and judge what it returns.
 */
#include "support/x/virtualdisplay.h"

#include "support/x/polling.h"
#include "support/hosts/stopping.h"

#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

VirtualDisplay::VirtualDisplay(const QList<QSize> &screens, Screens layout)
{
    // The server picks a free display number itself and writes it to its
    // standard output once it takes connections, so parallel tests never
    // collide.
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                          QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-ac")};
    // Qt 5's X11 plugin sees each X screen of a Xinerama server, Qt 6's only
    // the RandR monitors of one screen, set side by side once it runs.
    const bool monitors = QT_VERSION_MAJOR >= 6 && screens.size() > 1 && layout == Screens::ForQt;
    // The one X screen must hold the monitors side by side, so widths add up and the tallest
    // height counts: 800x600 and 640x480 make 1440x600.
    QSize desk;
    for (const QSize &screen : screens)
        desk = QSize(desk.width() + screen.width(), qMax(desk.height(), screen.height()));
    if (monitors) {
        arguments << QStringLiteral("-screen") << QStringLiteral("0")
                  << QStringLiteral("%1x%2x24").arg(desk.width()).arg(desk.height());
    } else {
        if (screens.size() > 1 && layout == Screens::ForQt)
            arguments << QStringLiteral("+xinerama") << QStringLiteral("-extension") << QStringLiteral("RANDR");
        for (int i = 0; i < screens.size(); ++i) {
            arguments << QStringLiteral("-screen") << QString::number(i)
                      << QStringLiteral("%1x%2x24").arg(screens[i].width()).arg(screens[i].height());
        }
    }
    // Only the error channel is passed on to the test's output; standard output stays readable
    // here, for the display number.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("Xvfb"), arguments);
    server.waitForStarted();
    QElapsedTimer clock;
    clock.start();
    // Waits for a whole line, not just for some bytes, so the number is never read half. A server
    // that dies ends the loop early, and the clock bounds the slices of 100 ms to about ten
    // seconds together.
    while (!server.canReadLine() && server.state() == QProcess::Running && clock.elapsed() < 10000)
        server.waitForReadyRead(100);
    const QByteArray number = server.readLine().trimmed();
    // A line "7" becomes the name ":7".
    if (!number.isEmpty())
        displayName = QLatin1Char(':') + QString::fromLatin1(number);
    if (!monitors)
        return;
    // xrandr is a client and needs displayName, so the monitors come last. With 800x600 and
    // 640x480, SCREEN0 starts at x 0 and SCREEN1 at x 800.
    int left = 0;
    for (int i = 0; i < screens.size(); ++i) {
        setMonitor(i, QRect(QPoint(left, 0), screens[i]));
        left += screens[i].width();
    }
}

// An 800x600 monitor at the origin gives the text 800/212x600/159+0+0, pixels before each slash
// and rounded millimetres after it.
void VirtualDisplay::setMonitor(int index, const QRect &geometry) const
{
    // Millimetres at the server's 96 dots per inch.
    const QString place = QStringLiteral("%1/%2x%3/%4+%5+%6")
                              .arg(geometry.width())
                              .arg(qRound(geometry.width() * 25.4 / 96))
                              .arg(geometry.height())
                              .arg(qRound(geometry.height() * 25.4 / 96))
                              .arg(geometry.x())
                              .arg(geometry.y());
    // Monitor 0 claims the server's output, which replaces the monitor RandR makes for that output
    // by itself; the further ones are tied to no output.
    run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("SCREEN%1").arg(index), place,
                                   index == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
}

void VirtualDisplay::deleteMonitor(int index) const
{
    run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("SCREEN%1").arg(index)});
}

VirtualDisplay::~VirtualDisplay()
{
    stopProcess(server);
}

// Returns once the process has ended, or after ten seconds. displayName keeps its value, so
// isRunning() goes by the process state from then on.
void VirtualDisplay::stop()
{
    server.kill();
    server.waitForFinished(10000);
}

bool VirtualDisplay::isRunning() const
{
    if (displayName.isEmpty() || server.state() != QProcess::Running)
        return false;
    // A live process alone does not prove that the server takes connections, so a real client has
    // to connect and exit with 0.
    QProcess probe;
    probe.setProcessEnvironment(environment());
    probe.start(QStringLiteral("xdpyinfo"), QStringList());
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QString VirtualDisplay::name() const
{
    return displayName;
}

// Builds on the test's own environment, so tools are still found on its PATH. Mesa is told to
// render in software, which keeps drawing independent of the machine's graphics card.
QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    // Run from a Wayland desktop, the program would take its Wayland.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QByteArray VirtualDisplay::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    return run(environment(), program, arguments, timeoutMs);
}

// A tool that overruns its time is killed, and what it had printed by then is still returned. The
// exit code is not passed on, so an empty result may mean a failed start, a timeout or simply no
// output.
QByteArray VirtualDisplay::run(const QProcessEnvironment &environment, const QString &program,
                               const QStringList &arguments, int timeoutMs)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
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
    return png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
}

// Depth 24 comes as 32-bit pixels, blue first.
QImage VirtualDisplay::grab(int screenNumber) const
{
    xcb_connection_t *connection = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    QImage picture;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // A number past the last screen uses up the iterator; rem is then 0 and the picture stays
    // null.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (!xcb_connection_has_error(connection) && screens.rem > 0) {
        const xcb_screen_t *screen = screens.data;
        // xcb allocates replies with malloc and leaves them to the caller, hence free as the
        // deleter.
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                              screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                nullptr),
            &std::free);
        const int width = screen->width_in_pixels;
        const int height = screen->height_in_pixels;
        // 800x600 must come as 1,920,000 bytes; another length means another pixel layout and
        // leaves the picture null. The QImage only borrows the reply's memory, which is freed at
        // the end of this block, so copy() is needed.
        if (image && xcb_get_image_data_length(image.get()) == width * height * 4)
            picture = QImage(xcb_get_image_data(image.get()), width, height, QImage::Format_RGB32).copy();
    }
    xcb_disconnect(connection);
    return picture;
}

QImage VirtualDisplay::grabUntil(const std::function<bool(const QImage &)> &shows, int timeoutMs, int screen) const
{
    QImage picture;
    // The result of the polling is dropped, so a caller must judge the returned picture itself to
    // tell success from a timeout.
    pollUntil(
        [&] {
            picture = grab(screen);
            return shows(picture);
        },
        timeoutMs, 250);
    return picture;
}

bool VirtualDisplay::waitForChanges(int count, int timeoutMs) const
{
    QImage last = grab();
    int changes = 0;
    return pollUntil(
        [&] {
            const QImage now = grab();
            // Compares with the previous grab, not with the first: A, B, B, C counts two changes,
            // and a return to A would count as well. Changes that fall between two grabs count as
            // one.
            if (now != last) {
                ++changes;
                last = now;
            }
            return changes >= count;
        },
        timeoutMs, 50);
}
