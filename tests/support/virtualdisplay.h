#ifndef VIRTUALDISPLAY_H
#define VIRTUALDISPLAY_H

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>

// A private Xvfb server of the test's own, and the desktop tools a user
// would reach for on it (xdotool, xclip). The tests' one way to start an X
// server; the scripts have theirs in tools/scripts/display.sh.
class VirtualDisplay
{
public:
    // One screen per size, as Qt sees them: X screens joined by Xinerama for
    // Qt 5, monitors side by side on one X screen for Qt 6.
    explicit VirtualDisplay(const QList<QSize> &screens = {QSize(800, 600)});
    ~VirtualDisplay();

    bool isRunning() const;
    QString name() const;
    QProcessEnvironment environment() const;

    // Runs a tool against this display and returns what it printed.
    QByteArray run(const QString &program, const QStringList &arguments, int timeoutMs = 10000) const;
    // The same against the display an environment names.
    static QByteArray run(const QProcessEnvironment &environment, const QString &program,
                          const QStringList &arguments, int timeoutMs = 10000);
    QByteArray xdotool(const QStringList &arguments) const;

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
