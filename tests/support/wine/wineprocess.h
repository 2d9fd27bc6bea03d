#ifndef WINEPROCESS_H
#define WINEPROCESS_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class WineUser;

// A Windows program run by a Wine user, killed if it still runs at the end.
// What it says on standard error is kept, and goes to the test's log.
class WineProcess
{
public:
    // `extra` variables join the user's environment.
    WineProcess(const WineUser &user, const QString &program, const QStringList &arguments,
                const QProcessEnvironment &extra = QProcessEnvironment());
    ~WineProcess();

    bool isRunning() const;
    // True when the program ended by itself with status 0 within the time.
    bool endsCleanly(int timeoutMs);
    // Wine turns a Windows program's own faults into Windows exceptions,
    // which end it with the exception's code: a Wine process that a Unix
    // signal ends has crashed in Wine or in the native libraries under it
    // (Mesa, LLVM). A test's cleanup() notes each case's end; the failed
    // cases ("function:tag") are worth another try when such a crash came
    // in each of them, and only then.
    static void noteCaseEnd();
    static QStringList casesWineFailed();
    QString status();

    // The next line the program prints; empty when none comes in time.
    QString readLine(int timeoutMs = 60000);
    void write(const QByteArray &text);
    // Standard error so far.
    QByteArray errors();

private:
    void noteWinesOwnCrash();

    QProcess process;
    QByteArray errorText;
};

#endif // WINEPROCESS_H
