/*
 * Samples a process's processor time from /proc and averages the difference between two readings
 * over the time between them.
 */
#include "support/hosts/processortime.h"

#include "support/files/files.h"

#include <QElapsedTimer>
#include <QTest>

#include <unistd.h>

double processorSeconds(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command's name, in brackets, may hold spaces; the fields follow it.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // Index 0 is field 3, the state, so user and system time, fields 14 and 15, sit at 11 and 12.
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

double coresUsed(qint64 pid, int ms)
{
    QElapsedTimer clock;
    clock.start();
    const double before = processorSeconds(pid);
    QTest::qWait(ms);
    const double after = processorSeconds(pid);
    return (after - before) * 1000 / double(clock.elapsed());
}
