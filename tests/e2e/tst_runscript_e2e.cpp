#include "support/files/datafiles.h"
#include "support/frames/frames.h"
#include "support/frames/landmarks.h"
#include "support/files/programs.h"

#include <QtTest>

// ./run.sh as a newcomer types it on a machine without a display, while
// other work keeps every core busy: it must still wait for the screensaver
// and hand back its frame.
class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void printsTheFrameOnABusyMachine();
};

void TestRunScript::printsTheFrameOnABusyMachine()
{
    QList<QProcess *> busy;
    for (int core = 0; core < QThread::idealThreadCount(); ++core) {
        auto *loop = new QProcess(this);
        loop->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        busy << loop;
    }
    auto stopBusy = qScopeGuard([&busy] {
        for (QProcess *loop : busy) {
            loop->kill();
            loop->waitForFinished();
        }
    });

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(sourcePath(QStringLiteral("run.sh")), QStringList());
    QVERIFY(run.waitForFinished(15 * 60 * 1000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);

    const QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    const QString path = lines.last();
    QVERIFY2(path.endsWith(QStringLiteral(".png")), qPrintable(path));
    const QImage frame(path);
    QCOMPARE(frame.size(), QSize(1280, 720));
    QVERIFY(distinctColours(frame) > 1000);
    // The frame lies beside the program it ran: with no settings file there
    // (nor in the scratch home), the default scene, Sunset, with its sun on
    // the centre line.
    if (DefaultMode == 2 && !QFile::exists(settingsFile(QFileInfo(path).absolutePath()))) {
        const QPointF sun = sunsetSunCentre(frame);
        QVERIFY2(qAbs(sun.x() - 640) <= 2 && qAbs(sun.y() - (360 - 0.025 * 1280)) <= 3,
                 qPrintable(QStringLiteral("sun at %1, %2").arg(sun.x()).arg(sun.y())));
    }
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript_e2e.moc"
