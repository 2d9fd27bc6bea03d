/*
 * Runs a Windows program through Wine, exchanges lines with it, and tells a crash of Wine from an
 * ordinary failure. Crashes and failed test cases are gathered in two lists shared by all
 * instances in the test program, and casesWineFailed() compares them.
 */
#include "support/wine/wineprocess.h"

#include "support/wine/wineuser.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTest>

namespace {

QStringList crashedCases;
QStringList failedCases;

// The form "function:tag" is also what QTest accepts as an argument, so wineTestMain() can pass
// these names on to run the cases again.
QString currentCase()
{
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    return name;
}

} // namespace

WineProcess::WineProcess(const WineUser &user, const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = user.environment();
    // A variable in `extra` replaces the user's of the same name.
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    user.start(process, program, arguments);
    process.waitForStarted(30000);
}

WineProcess::~WineProcess()
{
    // Must come before kill(): a killed process also counts as crashed, and would be blamed on
    // Wine.
    noteWinesOwnCrash();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
    const QByteArray said = errors().trimmed();
    if (!said.isEmpty())
        qInfo().noquote() << "Standard error:" << said;
}

QByteArray WineProcess::errors()
{
    // Reading empties QProcess's buffer, so the text is gathered here for later calls.
    errorText += process.readAllStandardError();
    return errorText;
}

bool WineProcess::isRunning() const
{
    return process.state() == QProcess::Running;
}

bool WineProcess::endsCleanly(int timeoutMs)
{
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
        return false;
    noteWinesOwnCrash();
    // A program that never started has no exit status of its own, so the error is tested as well.
    return process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Takes the unread output with it: a later readLine() will not see those lines.
QString WineProcess::status()
{
    return QStringLiteral("state %1, exit status %2, exit code %3, output: %4")
        .arg(process.state())
        .arg(process.exitStatus())
        .arg(process.exitCode())
        .arg(QString::fromLocal8Bit(process.readAll()));
}

QString WineProcess::readLine(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Waits in steps of 200 ms, so the time limit may be passed slightly. Lines already buffered
    // are still read after the program has ended.
    while (!process.canReadLine() && clock.elapsed() < timeoutMs && process.state() == QProcess::Running)
        process.waitForReadyRead(200);
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void WineProcess::write(const QByteArray &text)
{
    process.write(text);
    process.waitForBytesWritten(5000);
}

void WineProcess::noteCaseEnd()
{
    if (QTest::currentTestFailed())
        failedCases.append(currentCase());
}

QStringList WineProcess::casesWineFailed()
{
    // One failed case without a crash empties the whole answer, and wineTestMain() then keeps the
    // first result.
    for (const QString &failed : failedCases) {
        if (!crashedCases.contains(failed))
            return {};
    }
    return failedCases;
}

void WineProcess::noteWinesOwnCrash()
{
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::CrashExit
        || process.error() == QProcess::FailedToStart)
        return;
    // endsCleanly() and the destructor can both note the same crash; the name goes in once.
    const QString name = currentCase();
    if (crashedCases.contains(name))
        return;
    crashedCases.append(name);
    qWarning("Wine itself crashed in %s: signal %d ended the process, outside the Windows program",
             qPrintable(name), process.exitCode());
}
