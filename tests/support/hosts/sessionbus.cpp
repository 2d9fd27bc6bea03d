/*
 * Starts a private dbus-daemon in the constructor, keeps the address it prints, and stops it in
 * the destructor.
 */
#include "support/hosts/sessionbus.h"

#include "support/hosts/stopping.h"
#include "support/hosts/unprivileged.h"

SessionBus::SessionBus(const QProcessEnvironment &environment, const QString &user)
{
    QProcessEnvironment busEnvironment = environment;
    busEnvironment.insert(QStringLiteral("VELMORA_TEST_BUS"), QStringLiteral("1"));
    daemon.setProcessEnvironment(busEnvironment);
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runAsUser(daemon, user, QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    daemon.start();
    // The constructor blocks until the daemon's standard output holds a whole line, the address;
    // it gives up when the daemon ends or stays silent for ten seconds.
    while (!daemon.canReadLine() && daemon.waitForReadyRead(10000)) {
    }
    busAddress = QString::fromLocal8Bit(daemon.readLine().trimmed());
}

SessionBus::~SessionBus()
{
    stopProcess(daemon);
}

QString SessionBus::address() const
{
    return busAddress;
}

qint64 SessionBus::processId() const
{
    return daemon.processId();
}
