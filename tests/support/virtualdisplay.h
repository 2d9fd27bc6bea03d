#ifndef VIRTUALDISPLAY_H
#define VIRTUALDISPLAY_H

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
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

    // What the whole desk shows, every screen of it; null when it cannot be
    // read.
    QImage grab() const;

    // The PNG picture on the clipboard; null while there is none.
    QImage clipboardImage() const;

private:
    QString displayName;
    QProcess server;
};

#endif // VIRTUALDISPLAY_H
