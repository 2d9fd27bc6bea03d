#ifndef COMPOSITORSESSION_H
#define COMPOSITORSESSION_H

#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A headless Wayland compositor with its outputs, as a user's session, drawn
// by the processor with a panel at one edge of each output over a green
// background: sway, with the layer shell and the panel on top, or weston,
// without it (a single output, its panel at the bottom, and no virtual
// keyboard: press() fails there). Both refuse
// root, so the session and every program in it run as an ordinary user
// (unprivilegedUser()) with a runtime folder of that user's; no X display is
// in it.
class CompositorSession
{
public:
    enum class Compositor { Sway, Weston };

    CompositorSession(Compositor compositorKind, int outputCount);
    ~CompositorSession();

    // Whether the compositor took its first client and drew the desktop.
    bool isReady() const;

    // The variables a program in the session gets: the Wayland display, the
    // runtime folder, a home of the user's, Mesa's software OpenGL.
    QProcessEnvironment environment() const;
    // Sets `process` to run `program` as the session's user, in the session.
    void prepare(QProcess &process, const QString &program, const QStringList &arguments) const;
    // Runs a program in the session to its end; its standard output.
    QByteArray run(const QString &program, const QStringList &arguments, int *status = nullptr) const;

    // The outputs' names, in the compositor's order.
    QStringList outputs() const;
    // Adds an output of the size the others have (sway).
    bool addOutput() const;
    // Unplugs an output (sway 1.8 and later can); true once it went.
    bool removeOutput(const QString &output) const;
    // The windows sway manages, as its tree lists them: a layer shell's
    // surfaces are none of them. -1 when sway did not answer.
    int windowCount() const;
    // What one output shows now (grim; weston's screenshooter); null when it
    // could not.
    QImage capture(const QString &output) const;
    // Presses and releases a key (an xkb name: q, s, Shift_L); true once
    // the key has gone.
    bool press(const QString &key) const;
    // Powers every output off or on, as an idle daemon does (sway); true
    // once sway took the command. Whether any output is powered, as sway
    // tells it.
    bool powerOutputs(bool on) const;
    bool anyOutputPowered() const;
    // Moves sway's pointer `steps` times, or clicks where it is, as a
    // mouse would (velmora-waylandpointer); true once done.
    bool movePointer(int steps) const;
    bool click() const;
    // The image on the clipboard as PNG; null when there is none.
    QImage clipboardImage() const;

private:
    QImage westonScreenshot() const;
    bool point(const QStringList &arguments) const;
    // A sway command; true once sway took it.
    bool swaymsg(const QString &command) const;
    QJsonArray swayOutputs() const;

    const Compositor kind;
    QTemporaryDir directory;
    QProcess compositor;
    QProcess keyboard;
    QString user;
    QString runtime;
    QString home;
    QString display;
    QString swaySocket;
    bool desktopDrawn = false;
    // The pointer program, copied where the session's user may run it.
    QString pointer;
};

#endif // COMPOSITORSESSION_H
