/*
 * Stops a process in stages, blocking about six seconds at most.
 */
#include "support/hosts/stopping.h"

#include <QProcess>

void stopProcess(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(1000);
}
