#ifndef SESSIONBUS_H
#define SESSIONBUS_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A session bus of the test's own, as dbus-run-session gives a program one:
// started as `user` (unprivileged.h) with `environment`, ended with the
// object. A daemon without one would launch a bus for the display, which
// writes into the home and outlives the test. What the bus starts carries
// VELMORA_TEST_BUS=1 in its environment, as the bus itself does.
class SessionBus
{
public:
    SessionBus(const QProcessEnvironment &environment, const QString &user);
    ~SessionBus();

    // DBUS_SESSION_BUS_ADDRESS for its clients; empty when it did not start.
    QString address() const;
    qint64 processId() const;

private:
    QProcess daemon;
    QString busAddress;
};

#endif // SESSIONBUS_H
