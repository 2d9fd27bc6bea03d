#ifndef WINEUSER_H
#define WINEUSER_H

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A Windows user under Wine: a prefix, a home and a temporary folder of its
// own in one folder. Wine keeps its server's socket under TMPDIR, so other
// users' and other tests' Wine servers never meet this one. Programs start
// on the display the test's own environment names.
class WineUser
{
public:
    // Another Unix user than the test's own needs root to switch to.
    explicit WineUser(const QString &unixUser = QString());
    ~WineUser();

    // Wine's loader; empty when Wine is not installed.
    static QString loader();

    QString path(const QString &name) const;
    QProcessEnvironment environment() const;

    // Starts a Unix program (Wine's own tools) or a Windows program as
    // this user.
    void startUnix(QProcess &process, const QString &program, const QStringList &arguments) const;
    void start(QProcess &process, const QString &program, const QStringList &arguments) const;

    // Runs a program to its end and returns what it printed; the exit code
    // goes to `exitCode`, -1 when it did not end in time.
    QByteArray runUnix(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                       int timeoutMs = 120000) const;
    QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                   int timeoutMs = 120000) const;

    // A fresh prefix that reports Windows 10, at the given dots per inch.
    bool createPrefix(int dotsPerInch = 96) const;
    // The prefix's dots per inch, as Windows' display settings set them.
    bool setDotsPerInch(int dotsPerInch) const;
    // A copy of another user's prefix, made this user's own: Wine takes
    // only a prefix that its user owns. For the test's own user, a fresh
    // Windows in seconds rather than a new prefix's minute.
    bool copyPrefix(const WineUser &from) const;

    void waitForServer() const;
    void stopServer() const;

    // A folder as Windows names it for this user, such as %LOCALAPPDATA%,
    // on the Unix side.
    QString knownFolder(const QString &variable) const;

    // A Unix path as Windows programs under Wine name it.
    static QString windowsPath(const QString &unixPath);

private:
    QString reachable(const QString &program) const;

    QTemporaryDir base;
    QString unixUser;
};

#endif // WINEUSER_H
