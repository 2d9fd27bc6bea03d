#include "support/hosts/fakeclock.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Debian keeps it in the machine's multiarch folder.
QString library()
{
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &folder : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = lib.filePath(folder + QStringLiteral("/faketime/libfaketime.so.1"));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

} // namespace

FakeClock::FakeClock()
{
    moveOn(QStringLiteral("+0"));
}

bool FakeClock::isReady() const
{
    return !library().isEmpty() && QFileInfo(folder.filePath(QStringLiteral("offset"))).isFile();
}

QProcessEnvironment FakeClock::environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LD_PRELOAD"), library());
    environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), folder.filePath(QStringLiteral("offset")));
    // The file is read again at every reading of a clock.
    environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    return environment;
}

// Replaced whole, never rewritten in place: the program reads the file at
// any moment, and a half-written one would send its clock back.
bool FakeClock::moveOn(const QString &offset) const
{
    QSaveFile file(folder.filePath(QStringLiteral("offset")));
    return file.open(QIODevice::WriteOnly) && file.write(offset.toLatin1() + '\n') > 0 && file.commit();
}
