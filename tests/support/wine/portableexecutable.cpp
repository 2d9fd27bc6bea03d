/*
 * Answers questions about a Windows program's file by running a Python script on it, one process
 * for each question. The methods pass the question's name and the file to check() and shape the
 * text it returns.
 */
#include "support/wine/portableexecutable.h"

#include "support/files/programs.h"

#include <QProcess>

PortableExecutable::PortableExecutable(const QString &path)
    : file(path)
{
}

QByteArray PortableExecutable::resourceReport(const QString &version, bool *passed) const
{
    int exitCode = -1;
    const QByteArray report = check({QStringLiteral("resources"), file, version}, &exitCode);
    *passed = exitCode == 0;
    return report;
}

// One name per line of output. The exit code is not asked for, so a failed script can also show as
// an empty list.
QStringList PortableExecutable::imports() const
{
    return QString::fromUtf8(check({QStringLiteral("imports"), file})).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString PortableExecutable::subsystem() const
{
    return QString::fromUtf8(check({QStringLiteral("subsystem"), file})).trimmed();
}

// Debian's Python, which its pefile package serves: another python3 may
// come first in PATH. Errors go to the test's log.
QByteArray PortableExecutable::check(const QStringList &arguments, int *exitCode) const
{
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{sourcePath(QStringLiteral("tests/programs/pecheck.py"))} + arguments);
    const bool finished = python.waitForFinished(60000);
    // `finished` has to be tested first: after a timeout the process has no exit status yet, and
    // Qt's defaults could pass for success. Callers see -1 instead.
    if (exitCode)
        *exitCode = finished && python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -1;
    return python.readAllStandardOutput();
}
