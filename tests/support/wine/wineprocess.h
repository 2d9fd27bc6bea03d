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
    QString status();

    // The next line the program prints; empty when none comes in time.
    QString readLine(int timeoutMs = 60000);
    void write(const QByteArray &text);
    // Standard error so far.
    QByteArray errors();

private:
    QProcess process;
    QByteArray errorText;
};

#endif // WINEPROCESS_H
