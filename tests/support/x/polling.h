#ifndef POLLING_H
#define POLLING_H

#include <functional>

// Asks `probe` every `intervalMs`, processing events in between, until it
// answers true or `timeoutMs` have passed; its last answer. For probes that
// run a program or grab a window, too costly for QTest::qWaitFor's pace.
bool pollUntil(const std::function<bool()> &probe, int timeoutMs, int intervalMs = 100);

#endif // POLLING_H
