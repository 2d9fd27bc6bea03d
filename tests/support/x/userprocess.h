#ifndef USERPROCESS_H
#define USERPROCESS_H

#include "support/files/datafiles.h"
#include "support/files/installation.h"

#include <QImage>
#include <QProcess>
#include <QStringList>

class VirtualDisplay;

// The real executable, installed as a user would install it, and run on a
// virtual display.
class UserProcess
{
public:
    // With NoSettings the folder has no Velmora.ini.
    explicit UserProcess(int storedMode = NoSettings);
    ~UserProcess();

    QString folder() const;
    // The installed copy of the executable.
    QString program() const;
    void start(const VirtualDisplay &display, const QStringList &arguments);

    // Later starts give the program its own home, and so its own
    // configuration folder, and run it as `user` unless that is empty
    // (switching users takes root).
    void runAs(const QString &home, const QString &user);

    // Later starts set these variables too: the user's language (LANGUAGE,
    // LC_ALL, LANG; otherwise English) or Qt's scaling.
    void setEnvironment(const QProcessEnvironment &variables);
    // Later starts leave these variables out, as a session without them.
    void unsetVariables(const QStringList &names);

    // The process's top-level X windows, once at least `count` are mapped.
    QStringList waitForWindows(const VirtualDisplay &display, int count, int timeoutMs = 20000) const;

    // The settings dialog's window with the keyboard on it (without a
    // window manager nothing else gives it the focus); empty when none came.
    QString focusedDialog(const VirtualDisplay &display) const;

    // The frame the screensaver copies to the clipboard on S, pressed with
    // the keyboard on the given window or wherever it is; null when none
    // came.
    QImage copiedFrame(const VirtualDisplay &display, const QString &window = QString()) const;

    // True when the process ended by itself with status 0 within the time.
    bool endsCleanly(int timeoutMs);
    QProcess &process();

private:
    Installation installation;
    QProcess saver;
    QString userHome;
    QString userName;
    QProcessEnvironment extraEnvironment;
    QStringList unsetNames;
};

#endif // USERPROCESS_H
