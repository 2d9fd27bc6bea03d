#include "support/files/files.h"
#include "support/files/programs.h"
#include "support/hosts/unprivileged.h"

#include <QDir>
#include <QProcess>
#include <QtTest>


namespace {

enum class Beside { Absent, ReadOnly, Writable };

const QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions OpenFolder = ReadOnlyFolder | QFileDevice::WriteOwner | QFileDevice::WriteGroup
    | QFileDevice::WriteOther;
const QFileDevice::Permissions ReadOnlyFile = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
const QFileDevice::Permissions OpenFile = ReadOnlyFile | QFileDevice::WriteOwner | QFileDevice::WriteGroup
    | QFileDevice::WriteOther;

// An administrator's file: a scene and a key of someone else's.
const QByteArray BesideText = "[General]\nMode=1\n\n[Other]\nKept=yes\n";

bool writeFile(const QString &path, const QByteArray &text, QFileDevice::Permissions permissions)
{
    return writeFile(path, text) && QFile::setPermissions(path, permissions);
}

// The program's folder, the user's home and a copy of the settings steps
// named as the program, so both folders are the program's own. As root the
// copy runs as nobody: permissions do not bind root.
class Installation
{
public:
    Installation()
    {
        QFile::setPermissions(root.path(), OpenFolder);
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("home/.config/Velmora7"));
        for (const QString &folder : {programFolder(), home(), home() + QStringLiteral("/.config"), userFolder()})
            QFile::setPermissions(folder, OpenFolder);
        QFile::copy(programs::settingsProbe(), program());
    }

    QString programFolder() const { return root.filePath(QStringLiteral("program")); }
    QString program() const { return programFolder() + QStringLiteral("/Velmora7"); }
    QString beside() const { return programFolder() + QStringLiteral("/Velmora.ini"); }
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString userFolder() const { return home() + QStringLiteral("/.config/Velmora7"); }
    QString user() const { return userFolder() + QStringLiteral("/Velmora.ini"); }

    QString run(const QStringList &arguments) const
    {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        probe.setProcessEnvironment(environment);
        runAsUser(probe, unprivilegedUser(), program(), arguments);
        probe.start();
        probe.waitForFinished(30000);
        return QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    }

private:
    QTemporaryDir root;
};

} // namespace

Q_DECLARE_METATYPE(Beside)

// Where the scene comes from and where a new choice lands, for every way the
// files and folders may stand, run as a user without privileges.
class TestSceneSettings : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFileInUseAndWritesWhereItCan_data();
    void readsTheFileInUseAndWritesWhereItCan();
};

void TestSceneSettings::readsTheFileInUseAndWritesWhereItCan_data()
{
    QTest::addColumn<Beside>("beside");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("userFile");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("landsBeside");

    // The user's own file, once there, is the one in use.
    for (const Beside beside : {Beside::Absent, Beside::ReadOnly, Beside::Writable}) {
        for (const bool folderWritable : {true, false}) {
            const bool besideTakesIt = beside != Beside::ReadOnly && folderWritable;
            const char *besideName = beside == Beside::Absent ? "no file" : beside == Beside::ReadOnly ? "read-only file" : "writable file";
            const char *folderName = folderWritable ? "writable folder" : "read-only folder";
            QTest::addRow("%s, %s", besideName, folderName)
                << beside << folderWritable << false << (beside == Beside::Absent ? 2 : 1) << besideTakesIt;
            QTest::addRow("%s, %s, user's file", besideName, folderName) << beside << folderWritable << true << 0 << false;
        }
    }
}

void TestSceneSettings::readsTheFileInUseAndWritesWhereItCan()
{
    QFETCH(Beside, beside);
    QFETCH(bool, folderWritable);
    QFETCH(bool, userFile);
    QFETCH(int, shown);
    QFETCH(bool, landsBeside);

    Installation installation;
    if (beside != Beside::Absent)
        QVERIFY(writeFile(installation.beside(), BesideText, beside == Beside::ReadOnly ? ReadOnlyFile : OpenFile));
    if (userFile)
        QVERIFY(writeFile(installation.user(), "[General]\nMode=0\n", OpenFile));
    QVERIFY(QFile::setPermissions(installation.programFolder(), folderWritable ? OpenFolder : ReadOnlyFolder));
    const QStringList installed = QDir(installation.programFolder()).entryList(QDir::Files);

    QCOMPARE(installation.run({QStringLiteral("read")}), QString::number(shown));
    const QString landed = installation.run({QStringLiteral("write"), QStringLiteral("7")});
    QFile::setPermissions(installation.programFolder(), OpenFolder);

    QCOMPARE(landed, landsBeside ? installation.beside() : installation.user());
    QVERIFY2(readFile(landed).contains("Mode=7"), readFile(landed).constData());
    QCOMPARE(installation.run({QStringLiteral("read")}), QStringLiteral("7"));
    // Kept as it was when the choice went elsewhere; other keys kept always.
    if (beside != Beside::Absent) {
        const QByteArray besideNow = readFile(installation.beside());
        QVERIFY(besideNow.contains("Kept=yes"));
        QCOMPARE(besideNow.contains("Mode=1"), !landsBeside);
    }
    // No probe files, nothing renamed: the folder holds what it held, plus
    // the settings when they landed there.
    QStringList expected = installed;
    if (landsBeside && !expected.contains(QStringLiteral("Velmora.ini")))
        expected << QStringLiteral("Velmora.ini");
    expected.sort();
    QCOMPARE(QDir(installation.programFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
}

QTEST_GUILESS_MAIN(TestSceneSettings)
#include "tst_scenesettings.moc"
