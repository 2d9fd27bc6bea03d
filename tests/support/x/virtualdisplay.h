#ifndef VIRTUALDISPLAY_H
#define VIRTUALDISPLAY_H

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

// A private Xvfb server of the test's own, and the desktop tools a user
// would reach for on it (xdotool, xclip). The tests' one way to start an X
// server; the scripts have theirs in tools/scripts/display.sh.
class VirtualDisplay
{
public:
    // How several screens come together: as Qt sees them (X screens joined
    // by Xinerama for Qt 5, monitors side by side on one X screen for Qt 6),
    // or as separate X screens, each with a root window of its own.
    enum class Screens { ForQt, Separate };

    // One screen per size.
    explicit VirtualDisplay(const QList<QSize> &screens = {QSize(800, 600)}, Screens layout = Screens::ForQt);
    ~VirtualDisplay();

    bool isRunning() const;
    // Ends the server at once, as a crash or the end of a session does;
    // every client's connection breaks.
    void stop();
    QString name() const;
    QProcessEnvironment environment() const;

    // Runs a tool against this display and returns what it printed.
    QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs = 10000) const;
    // The same against the display an environment names.
    static QByteArray run(const QProcessEnvironment &environment, const QString &program,
                          const QStringList &arguments, int timeoutMs = 10000);
    QByteArray xdotool(const QStringList &arguments) const;

    // What an X screen shows, all of it; null when it cannot be read.
    QImage grab(int screen = 0) const;
    // Grabs the screen until a grab passes `shows`, for at most `timeoutMs`:
    // programs start slowly on a busy machine. The last grab either way.
    QImage grabUntil(const std::function<bool(const QImage &)> &shows, int timeoutMs = 60000, int screen = 0) const;
    // Waits until the screen has changed `count` times from what it shows
    // now, such as a program's frames after input; whether it did in time.
    bool waitForChanges(int count, int timeoutMs) const;

    // Qt 6's screens, the RandR monitors SCREEN<index> of the one X screen,
    // set or taken away while programs run, as a docking station or a
    // projector would. The X screen stays as large as it started.
    void setMonitor(int index, const QRect &geometry) const;
    void deleteMonitor(int index) const;

    // The PNG picture on the clipboard; null while there is none.
    QImage clipboardImage() const;

private:
    QString displayName;
    QProcess server;
};

#endif // VIRTUALDISPLAY_H
