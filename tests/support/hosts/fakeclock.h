#ifndef FAKECLOCK_H
#define FAKECLOCK_H

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// Debian's libfaketime for a program the test starts: its clocks, the
// monotonic one included, run as the real ones do until moveOn() puts them
// ahead, as if the program had been left running that long.
class FakeClock
{
public:
    FakeClock();

    // False when the library is missing.
    bool isReady() const;
    // The variables that start a program on this clock.
    QProcessEnvironment environment() const;
    // From now on the program's clocks read this much ahead of the real
    // ones, in libfaketime's words: "+62h", "+7d".
    bool moveOn(const QString &offset) const;

private:
    QTemporaryDir folder;
};

#endif // FAKECLOCK_H
