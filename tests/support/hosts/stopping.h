#ifndef STOPPING_H
#define STOPPING_H

class QProcess;

// Ends a server the test started: asked to end, then killed when it has not
// within five seconds.
void stopProcess(QProcess &process);

#endif // STOPPING_H
