#ifndef HOSTSESSION_H
#define HOSTSESSION_H

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class SessionBus;
class UnpackedPackage;
class VirtualDisplay;

// What a screensaver host runs in, as an ordinary user's session gives it:
// the display, a scratch home the user owns with the cache and temporary
// folders named in it, and a session bus of its own. Its programs run as
// the unprivileged user (unprivileged.h).
class HostSession
{
public:
    explicit HostSession(const VirtualDisplay &display);
    // Kills whatever still runs in the session.
    ~HostSession();

    // The home exists and the bus answers.
    bool isReady() const;
    QString home() const;
    // A file in the home, folders and all, the user's own; `path` as
    // "/.xscreensaver".
    bool addToHome(const QString &path, const QByteArray &bytes) const;

    QProcessEnvironment environment() const;
    // For programs started later; a null value takes the variable away.
    void setVariable(const QString &name, const QString &value);

    // Sets `process` to run `command` in the session; with a package, where
    // the package lies installed (UnpackedPackage::runInstalled).
    void prepare(QProcess &process, const QStringList &command, const UnpackedPackage *package = nullptr) const;
    // Runs a tool to its end: true when it ended with status 0.
    bool run(const QStringList &command, int timeoutMs = 20000) const;

    // The home as it is now, what addedToHome() compares with.
    void markHome();
    // Beside the program's own configuration folder, where a saver may
    // keep what it needs.
    QStringList addedToHome() const;

    // The running processes with this home, as "pid command line", beside
    // the bus and what it started (sessionbus.h), which end with the bus.
    QStringList processesLeft() const;
    // Those whose command line holds `text`.
    QList<qint64> processesRunning(const QString &text) const;
    // The same once there is one, or after 20 s.
    QList<qint64> waitForProcesses(const QString &text) const;

    // Neither gone nor a zombie waiting for its parent.
    static bool isRunning(qint64 pid);

private:
    QTemporaryDir folder;
    QProcessEnvironment variables;
    std::unique_ptr<SessionBus> bus;
    QStringList marked;
};

#endif // HOSTSESSION_H
