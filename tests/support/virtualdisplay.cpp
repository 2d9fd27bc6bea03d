#include "support/virtualdisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

namespace {

int freeDisplayNumber()
{
    int number = 500 + int(QCoreApplication::applicationPid() % 400);
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay(const QList<QSize> &screens)
    : displayName(QStringLiteral(":%1").arg(freeDisplayNumber()))
{
    QStringList arguments{displayName, QStringLiteral("-noreset"), QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-ac")};
    if (screens.size() > 1)
        arguments << QStringLiteral("+xinerama") << QStringLiteral("-extension") << QStringLiteral("RANDR");
    for (int i = 0; i < screens.size(); ++i) {
        arguments << QStringLiteral("-screen") << QString::number(i)
                  << QStringLiteral("%1x%2x24").arg(screens[i].width()).arg(screens[i].height());
    }
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("Xvfb"), arguments);
    server.waitForStarted();
    for (int tries = 0; tries < 100 && !isRunning(); ++tries)
        QThread::msleep(50);
}

VirtualDisplay::~VirtualDisplay()
{
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished(1000);
}

bool VirtualDisplay::isRunning() const
{
    if (server.state() != QProcess::Running)
        return false;
    QProcess probe;
    probe.setProcessEnvironment(environment());
    probe.start(QStringLiteral("xdpyinfo"), QStringList());
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

QString VirtualDisplay::name() const
{
    return displayName;
}

QProcessEnvironment VirtualDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    return environment;
}

QByteArray VirtualDisplay::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
    }
    return tool.readAllStandardOutput();
}
