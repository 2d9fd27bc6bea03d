/*
 * Runs sway without a screen in a temporary folder and lets a test start programs in it, list its
 * outputs, grab their pictures and send keys. The constructor writes the config, starts sway, then
 * waits for the two sockets sway makes in the runtime folder; their names, kept in `display` and
 * `swaySocket`, are what environment() hands to later programs. Queries and actions go through
 * run(), which builds on prepare() and blocks until the helper program (swaymsg, grim, wtype,
 * wl-paste) ends. A constructor that stops early leaves `display` empty, which isReady() reports,
 * so ask that first.
 */
#include "support/wayland/swaysession.h"

#include "support/hosts/unprivileged.h"
#include "support/x/polling.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    // Mode 0700: the owner alone may read, write and enter. mkpath() also succeeds on a folder
    // that exists.
    if (!QDir().mkpath(path)
        || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    // Without a user to switch to, the folder stays with the one who made it.
    if (user.isEmpty())
        return true;
    // getpwnam() gives null for an unknown name, which makes this fail before chown() reads the
    // account.
    const passwd *account = ::getpwnam(user.toLocal8Bit().constData());
    return account && ::chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) == 0;
}

bool write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

SwaySession::SwaySession(int outputCount)
    : user(unprivilegedUser())
    , runtime(directory.path() + QStringLiteral("/runtime"))
    , home(directory.path() + QStringLiteral("/home"))
{
    const QString config = directory.path() + QStringLiteral("/sway.conf");
    if (!openToOthers(directory.path()) || !makeOwnFolder(runtime, user) || !makeOwnFolder(home, user)
        || !write(config, swayConfig))
        return;
    // The file still belongs to the test's own user, not to the session's, so sway can read it
    // only through the group's or others' permission.
    QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    QProcessEnvironment variables = environment();
    // environment() has just set this from `display`, which is still empty: the name exists only
    // once sway has made its socket.
    variables.remove(QStringLiteral("WAYLAND_DISPLAY"));
    variables.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    variables.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    variables.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    variables.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(outputCount));
    compositor.setProcessEnvironment(variables);
    compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    runAsUser(compositor, user, QStringLiteral("sway"), {QStringLiteral("--config"), config});
    compositor.start();
    if (!compositor.waitForStarted())
        return;
    // Both sockets are needed: programs draw through the Wayland one, and swaymsg talks through
    // the other. The folder is new, so what appears in it comes from this session.
    pollUntil(
        [this] {
            const QDir folder(runtime);
            if (folder.exists(QStringLiteral("wayland-1")))
                display = QStringLiteral("wayland-1");
            // Qt counts sockets as system files, and entryList() would leave them out without
            // QDir::System.
            const QStringList sockets = folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            if (!sockets.isEmpty())
                swaySocket = folder.filePath(sockets.first());
            return !display.isEmpty() && !swaySocket.isEmpty();
        },
        10000, 50);
    // Its outputs come once sway answers a client.
    if (!swaySocket.isEmpty())
        pollUntil([this] { return !outputs().isEmpty(); }, 10000, 50);
    // A keyboard that stays, as a user's does: a client takes a keyboard
    // when the seat gains one, and one that came and went with each key
    // would race the client's own frames.
    prepare(keyboard, QStringLiteral("wtype"), {QStringLiteral("-s"), QStringLiteral("86400000")});
    // wtype's -s takes milliseconds: 86400000 / 3600000 = 24 hours, during which its virtual
    // keyboard stays on the seat. It is prepared only after the wait above, so that its
    // environment names the display.
    keyboard.start();
    keyboard.waitForStarted();
}

// The keyboard goes first, being a client of the compositor. Each process gets 5 seconds to end on
// the polite signal before it is killed.
SwaySession::~SwaySession()
{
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

// Both tests count: `display` keeps its name after sway has died, and a running sway may not have
// made its socket in time.
bool SwaySession::isReady() const
{
    return compositor.state() == QProcess::Running && !display.isEmpty();
}

// Built anew at each call from the test's own environment, so it follows `display` and
// `swaySocket` as they become known; a program prepared earlier keeps what was set then.
QProcessEnvironment SwaySession::environment() const
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_WAYLAND_SHELL_INTEGRATION",
                             "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES"})
        variables.remove(QString::fromLatin1(name));
    // LC_ALL, LC_MESSAGES and LANGUAGE would override LANG, so this takes effect only because they
    // were removed above.
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    variables.insert(QStringLiteral("HOME"), home);
    variables.insert(QStringLiteral("WAYLAND_DISPLAY"), display);
    variables.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    if (!swaySocket.isEmpty())
        variables.insert(QStringLiteral("SWAYSOCK"), swaySocket);
    return variables;
}

// Leaves starting to the caller, who may still change channels or files first.
void SwaySession::prepare(QProcess &process, const QString &program, const QStringList &arguments) const
{
    process.setProcessEnvironment(environment());
    runAsUser(process, user, program, arguments);
}

// Blocks the caller for up to 20 seconds, then kills the program; a killed one counts as a crash,
// so `status` becomes -1, and what it printed until then is still returned.
QByteArray SwaySession::run(const QString &program, const QStringList &arguments, int *status) const
{
    QProcess process;
    prepare(process, program, arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// When swaymsg prints nothing or no valid JSON, the array is empty and so is the list. The
// constructor relies on that to keep asking until sway answers.
QStringList SwaySession::outputs() const
{
    QStringList names;
    const QJsonArray found = QJsonDocument::fromJson(run(QStringLiteral("swaymsg"),
                                                         {QStringLiteral("--raw"), QStringLiteral("--type"),
                                                          QStringLiteral("get_outputs")}))
                                 .array();
    for (const QJsonValue &output : found)
        names << output.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// Tells only whether swaymsg succeeded; the new output's name has to be found through outputs().
bool SwaySession::addOutput() const
{
    int status = -1;
    run(QStringLiteral("swaymsg"), {QStringLiteral("create_output")}, &status);
    return status == 0;
}

// The final "-" makes grim write the picture to standard output. Its exit status is not looked at:
// data that is no PNG gives a null image.
QImage SwaySession::capture(const QString &output) const
{
    return QImage::fromData(run(QStringLiteral("grim"), {QStringLiteral("-o"), output, QStringLiteral("-")}), "PNG");
}

// A second wtype with a keyboard of its own sends the key, while the lasting one keeps the seat
// supplied. True means that wtype ended with 0, not that a client has handled the key.
bool SwaySession::press(const QString &key) const
{
    int status = -1;
    run(QStringLiteral("wtype"), {QStringLiteral("-k"), key}, &status);
    return status == 0;
}

// wl-paste fails when the clipboard is empty or offers no PNG, and the status turns that into a
// null image.
QImage SwaySession::clipboardImage() const
{
    int status = -1;
    const QByteArray png = run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                                                             QStringLiteral("image/png")},
                               &status);
    return status == 0 ? QImage::fromData(png, "PNG") : QImage();
}
