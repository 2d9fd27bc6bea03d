/*
 * Runs a headless sway or weston for a test, with a home and runtime folder of its own, and drives
 * it through command-line tools. The constructor prepares folders and configuration, starts the
 * compositor, then waits for its sockets and for a drawn desktop; isReady() shows whether that
 * worked. What it finds, the display name and sway's socket, goes into environment(), which
 * prepare() and run() hand to later tools. On sway, queries and commands go through swaymsg and
 * pictures through grim; weston has one output and its own screenshot tool.
 */
#include "support/wayland/compositorsession.h"

#include "support/files/programs.h"
#include "support/hosts/unprivileged.h"
#include "support/x/polling.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

#include <pwd.h>
#include <unistd.h>

namespace {

// A known background beneath a panel on top, so that what covers them shows.
const char swayConfig[] = "output * bg #00ff00 solid_color\n"
                          "output * mode 640x360\n"
                          "bar {\n"
                          "    position top\n"
                          "}\n";

// A folder of `user`'s alone (the runtime folder must be).
bool makeOwnFolder(const QString &path, const QString &user)
{
    // mkpath() accepts a folder that is already there, and the permissions are narrowed before the
    // owner changes.
    if (!QDir().mkpath(path)
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    if (user.isEmpty())
        return true;
    const passwd *account = ::getpwnam(user.toLocal8Bit().constData());
    // chown() needs root, which holds here: unprivilegedUser() gives a name only to root.
    return account && ::chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) == 0;
}

// weston's headless back end has a single output, with a panel at the
// bottom: weston 14 places every full-screen window, its own demo clients'
// too, below a panel on top, where no client can cover it.
const char westonConfig[] = "[core]\n"
                            "idle-time=0\n"
                            "[shell]\n"
                            "background-color=0xff00ff00\n"
                            "panel-position=bottom\n";

// The configuration's background and its panel at one edge.
bool showsBackgroundAndPanel(const QImage &shown, bool panelOnTop)
{
    // The lambda reads the middle column and is called only after the null and height check. The
    // mask drops alpha.
    const auto isBackground = [&shown](int y) { return (shown.pixel(shown.width() / 2, y) & 0xffffff) == 0x00ff00; };
    if (shown.isNull() || shown.height() <= 2)
        return false;
    // Row 1 and the last but one avoid the outermost rows: at height 360 with the panel on top,
    // row 1 must differ from the background and row 358 must match it.
    const int panel = panelOnTop ? 1 : shown.height() - 2;
    const int background = panelOnTop ? shown.height() - 2 : 1;
    return isBackground(background) && !isBackground(panel);
}

bool write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // A short write counts as a failure, so a cut-off configuration is not used.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

CompositorSession::CompositorSession(Compositor compositorKind, int outputCount)
    : kind(compositorKind)
    , user(unprivilegedUser())
    , runtime(directory.path() + QStringLiteral("/runtime"))
    , home(directory.path() + QStringLiteral("/home"))
{
    const bool sway = kind == Compositor::Sway;
    const QString config = directory.path() + (sway ? QStringLiteral("/sway.conf") : QStringLiteral("/weston.ini"));
    // Returning here leaves display empty and the compositor unstarted, so isReady() stays false.
    if (!openToOthers(directory.path()) || !makeOwnFolder(runtime, user) || !makeOwnFolder(home, user)
        || !write(config, sway ? swayConfig : westonConfig))
        return;
    // The compositor may run as another user than the one who wrote the file, and has to read it.
    QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    const QString builtPointer = programs::waylandPointer();
    // The helper is copied into the opened folder because the unprivileged user may not be able to
    // reach the build folder. Without it, pointer stays empty and point() fails.
    if (sway && !builtPointer.isEmpty() && QFile::copy(builtPointer, directory.path() + QStringLiteral("/pointer")))
        pointer = directory.path() + QStringLiteral("/pointer");
    QProcessEnvironment variables = environment();
    // environment() inserts the still empty display name; the compositor creates that socket and
    // must not see a value for it.
    variables.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // wlroots then makes virtual outputs, draws them on the processor and starts without input
    // devices.
    variables.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    variables.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    variables.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    variables.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(outputCount));
    compositor.setProcessEnvironment(variables);
    compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    if (sway) {
        runAsUser(compositor, user, QStringLiteral("sway"), {QStringLiteral("--config"), config});
    } else {
        // --debug lets any client take a screenshot.
        runAsUser(compositor, user, QStringLiteral("weston"),
                  {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                   QStringLiteral("--width=640"), QStringLiteral("--height=360"), QStringLiteral("--debug"),
                   QStringLiteral("--config=") + config, QStringLiteral("--socket=wayland-1")});
    }
    compositor.start();
    if (!compositor.waitForStarted())
        return;
    pollUntil(
        [this, sway] {
            const QDir folder(runtime);
            // The lambda fills members as sockets appear, so environment() gives tools started
            // afterwards the right addresses. Sway needs both sockets, weston the Wayland one
            // alone.
            if (folder.exists(QStringLiteral("wayland-1")))
                display = QStringLiteral("wayland-1");
            // QDir::System is needed because entryList() does not list sockets as ordinary files.
            const QStringList sockets = folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            if (!sockets.isEmpty())
                swaySocket = folder.filePath(sockets.first());
            return !display.isEmpty() && (!sway || !swaySocket.isEmpty());
        },
        10000, 50);
    // Its outputs come once sway answers a client.
    if (!swaySocket.isEmpty())
        pollUntil([this] { return !outputs().isEmpty(); }, 10000, 50);
    // The background and the panel are clients of the compositor's too,
    // drawn a moment after it takes clients: the desktop that a test
    // compares with is the drawn one.
    const QStringList names = outputs();
    const auto drawn = [this, &names, sway] { return showsBackgroundAndPanel(capture(names.first()), sway); };
    // names is tested first, since first() on an empty list is not allowed.
    desktopDrawn = !names.isEmpty() && pollUntil(drawn, 20000, 100);
    if (!sway)
        return; // weston takes no virtual keyboard
    // A keyboard that stays, as a user's does: a client takes a keyboard
    // when the seat gains one, and one that came and went with each key
    // would race the client's own frames.
    prepare(keyboard, QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("86400000")});
    // The sleep of 86400000 ms is 24 hours, so wtype and its keyboard stay until the destructor
    // ends them.
    keyboard.start();
    keyboard.waitForStarted();
}

CompositorSession::~CompositorSession()
{
    // The keyboard goes first, while the compositor it is connected to still runs.
    for (QProcess *process : {&keyboard, &compositor}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool CompositorSession::isReady() const
{
    // desktopDrawn is settled once in the constructor; the process state is read afresh.
    return compositor.state() == QProcess::Running && !display.isEmpty() && desktopDrawn;
}

QProcessEnvironment CompositorSession::environment() const
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Left in place, these could lead the tools to the display, bus, configuration or language of
    // whoever runs the tests.
    for (const char *name : {"DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_WAYLAND_SHELL_INTEGRATION",
                             "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES"})
        variables.remove(QString::fromLatin1(name));
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    variables.insert(QStringLiteral("HOME"), home);
    variables.insert(QStringLiteral("WAYLAND_DISPLAY"), display);
    variables.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    if (!swaySocket.isEmpty())
        variables.insert(QStringLiteral("SWAYSOCK"), swaySocket);
    return variables;
}

void CompositorSession::prepare(QProcess &process, const QString &program, const QStringList &arguments) const
{
    process.setProcessEnvironment(environment());
    runAsUser(process, user, program, arguments);
}

QByteArray CompositorSession::run(const QString &program, const QStringList &arguments, int *status) const
{
    QProcess process;
    prepare(process, program, arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A tool that crashed or was killed after 20 seconds gives -1, which no ordinary exit status
    // equals.
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

bool CompositorSession::swaymsg(const QString &command) const
{
    int status = -1;
    run(QStringLiteral("swaymsg"), {command}, &status);
    return status == 0;
}

QJsonArray CompositorSession::swayOutputs() const
{
    // A failed call or unreadable reply parses to an empty array, so outputs() is then empty and
    // anyOutputPowered() false.
    return QJsonDocument::fromJson(run(QStringLiteral("swaymsg"), {QStringLiteral("--raw"), QStringLiteral("--type"),
                                                                   QStringLiteral("get_outputs")}))
        .array();
}

QStringList CompositorSession::outputs() const
{
    // A fixed name, since the weston setup has a single output and capture() ignores the name
    // there.
    if (kind == Compositor::Weston)
        return {QStringLiteral("headless")};
    QStringList names;
    for (const QJsonValue &output : swayOutputs())
        names << output.toObject().value(QStringLiteral("name")).toString();
    return names;
}

bool CompositorSession::addOutput() const
{
    return swaymsg(QStringLiteral("create_output"));
}

bool CompositorSession::removeOutput(const QString &output) const
{
    // Success means that the output is also gone from a fresh list, not just that sway took the
    // command.
    return swaymsg(QStringLiteral("output %1 unplug").arg(output)) && !outputs().contains(output);
}

int CompositorSession::windowCount() const
{
    // Only windows have a shell (xdg_shell, xwayland); outputs, workspaces
    // and the containers around windows have none.
    const std::function<int(const QJsonObject &)> count = [&count](const QJsonObject &node) {
        // A root holding one tiled and one floating window, at whatever depth, counts 2.
        int found = node.contains(QStringLiteral("shell")) ? 1 : 0;
        for (const char *children : {"nodes", "floating_nodes"})
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                found += count(child.toObject());
        return found;
    };
    const QJsonObject tree = QJsonDocument::fromJson(run(QStringLiteral("swaymsg"),
                                                         {QStringLiteral("--raw"), QStringLiteral("--type"),
                                                          QStringLiteral("get_tree")}))
                                 .object();
    // The root type tells a real tree without windows, 0, from a failed query, -1.
    return tree.value(QStringLiteral("type")) == QLatin1String("root") ? count(tree) : -1;
}

QImage CompositorSession::capture(const QString &output) const
{
    if (kind == Compositor::Weston)
        return westonScreenshot();
    return QImage::fromData(run(QStringLiteral("grim"), {QStringLiteral("-o"), output, QStringLiteral("-")}), "PNG");
}

bool CompositorSession::press(const QString &key) const
{
    int status = -1;
    run(QStringLiteral("wtype"), {QStringLiteral("-k"), key}, &status);
    return status == 0;
}

bool CompositorSession::powerOutputs(bool on) const
{
    return swaymsg(on ? QStringLiteral("output * dpms on") : QStringLiteral("output * dpms off"));
}

bool CompositorSession::anyOutputPowered() const
{
    for (const QJsonValue &output : swayOutputs()) {
        // A missing value reads as false. One powered output is enough.
        if (output.toObject().value(QStringLiteral("dpms")).toBool())
            return true;
    }
    return false;
}

bool CompositorSession::movePointer(int steps) const
{
    return point({QStringLiteral("move"), QString::number(steps)});
}

bool CompositorSession::click() const
{
    return point({QStringLiteral("click")});
}

bool CompositorSession::point(const QStringList &arguments) const
{
    int status = -1;
    // With no helper the status stays -1 and the call reports failure, as it does on weston.
    if (!pointer.isEmpty())
        run(pointer, arguments, &status);
    return status == 0;
}

QImage CompositorSession::clipboardImage() const
{
    int status = -1;
    const QByteArray png = run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                                                             QStringLiteral("image/png")},
                               &status);
    // The status decides, so nothing that a failed wl-paste printed is decoded.
    return status == 0 ? QImage::fromData(png, "PNG") : QImage();
}

// weston-screenshooter writes its file into the folder it runs in, named
// after the time.
QImage CompositorSession::westonScreenshot() const
{
    QProcess shooter;
    prepare(shooter, QStringLiteral("weston-screenshooter"), {});
    // The runtime folder belongs to the user the tool runs as, so it can write there.
    shooter.setWorkingDirectory(runtime);
    shooter.setProcessChannelMode(QProcess::ForwardedChannels);
    shooter.start();
    shooter.waitForFinished(20000);
    QDir folder(runtime);
    QImage image;
    for (const QString &name : folder.entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files)) {
        // Pictures are removed once read, so the next call cannot pick up an old one. With none
        // found the image stays null.
        image.load(folder.filePath(name));
        folder.remove(name);
    }
    return image;
}
