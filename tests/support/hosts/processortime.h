#ifndef PROCESSORTIME_H
#define PROCESSORTIME_H

#include <QtGlobal>

// The processor time a running process has used so far, user and system,
// in seconds; negative when the process is not there.
double processorSeconds(qint64 pid);

// The cores a process keeps busy on average over the next `ms`.
double coresUsed(qint64 pid, int ms);

#endif // PROCESSORTIME_H
