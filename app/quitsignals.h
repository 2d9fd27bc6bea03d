#ifndef QUITSIGNALS_H
#define QUITSIGNALS_H

#include <QObject>

class QSocketNotifier;

// Ends the event loop, and so the run with status 0, on SIGTERM, SIGHUP or
// SIGINT: screensaver hosts on X end their savers with SIGTERM, and a
// session's end sends SIGTERM or SIGHUP to the settings dialog, which then
// stores its choice as it does when closed. The handler only
// writes a byte to a socket pair; the event loop reads it and quits. One
// instance per process.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent);
    ~QuitSignals() override;

private:
    QSocketNotifier *notifier;
};

#endif // QUITSIGNALS_H
