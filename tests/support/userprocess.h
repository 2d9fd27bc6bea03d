#ifndef USERPROCESS_H
#define USERPROCESS_H

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class VirtualDisplay;

// The real executable, copied into a folder of its own as a user would
// install it, and run on a virtual display.
class UserProcess
{
public:
    // A negative mode leaves the folder without a settings file.
    explicit UserProcess(int storedMode = -100);
    ~UserProcess();

    QString folder() const;
    QString filePath(const QString &name) const;
    void start(const VirtualDisplay &display, const QStringList &arguments);

    // The process's top-level X windows, once at least `count` are mapped.
    QStringList waitForWindows(const VirtualDisplay &display, int count, int timeoutMs = 20000) const;

    // True when the process ended by itself with status 0 within the time.
    bool endsCleanly(int timeoutMs);
    QProcess &process();

    static constexpr int NoSettings = -100;

private:
    QTemporaryDir directory;
    QProcess saver;
};

#endif // USERPROCESS_H
