#include "settings/scenesettings.h"
#include "support/files/datafiles.h"
#include "support/files/files.h"
#include "support/files/scratchfilesystem.h"
#include "support/x/userprocess.h"
#include "support/x/virtualdisplay.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// What stands where the settings file is read from: the administrator's
// file beside the program in most cases, the user's own for the disks.
enum class Kind {
    File,
    LinkToFile,
    LinkToDevice,
    LinkLoop,
    Directory,
    ReadOnlyFile,
    OthersFile,
    FullDisk,
    ReadOnlyDisk,
    UnusableTemporaryFolder,
};

// The user and group an administrator's file may belong to, as nobody's.
constexpr uid_t Nobody = 65534;

const QByteArray AsQtWritesIt = "[General]\nMode=%1\n";

QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    for (const QChar unit : text) {
        bytes += char(unit.unicode() & 0xff);
        bytes += char(unit.unicode() >> 8);
    }
    return bytes;
}

// Notepad's "Unicode" without its byte-order mark, as another editor may
// save it: no INI reader reads it as text.
QByteArray utf16WithoutMark(const QString &text)
{
    return utf16(text).mid(2);
}

QByteArray randomBytes()
{
    QRandomGenerator random(7);
    QByteArray bytes(4096, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    bytes[0] = 'x'; // no byte-order mark by chance
    return bytes;
}

// The file's type, permissions and owner as the system keeps them; all
// zero when it is not there.
struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Qt takes a link in a loop for no link at all.
bool isLink(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QByteArray stored(int mode)
{
    return QByteArray(AsQtWritesIt).replace("%1", QByteArray::number(mode));
}

// The real program's dialog, closed by Escape or by OK after the scene next
// to the one shown was chosen.
struct Closing
{
    bool changed;
    int shown;
    int chosen() const { return !changed ? shown : shown > 0 ? shown - 1 : shown + 1; }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

// Every way a settings file may stand, as an administrator or a hostile new
// user leaves it, against the real program: afterwards the bytes of every
// file, the scene the next run shows and what the program said.
class TestSettingsFileEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryByteButTheChoice_data();
    void keepsEveryByteButTheChoice();
};

void TestSettingsFileEndToEnd::keepsEveryByteButTheChoice_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("userMode");
    QTest::addColumn<QString>("says");

    const QString comments = QStringLiteral("; the administrator's choice\n[General]\nMode=1\nPath=C:\\Users\\x\nName=café\n");
    const QString sections = QStringLiteral("[Other]\nKept=yes\n\n[General]\nMode=1\n\n[Last]\nx=1\n");
    const QString crlf = QStringLiteral("; kept\r\n[General]\r\nMode=1\r\nOther=2\r\n");
    const QString bom = QStringLiteral("\ufeff; café\n[General]\nMode=1\nName=café\n");
    const QString notepad = QStringLiteral("; café\r\n[General]\r\nMode=1\r\nPath=C:\\Users\\x\r\n");
    const QByteArray random = randomBytes();
    // Storing took the square of the lines' count: a megabyte, ten minutes.
    const QString blankLines = QStringLiteral("[General]\nMode=1\n") + QString(1 << 20, QLatin1Char('\n'));
    QString longComments;
    while (longComments.size() < 5 << 20)
        longComments += QStringLiteral("; a long comment an administrator left, line after line\n");
    longComments += QStringLiteral("[General]\nMode=1\n");
    // What Qt's INI reader makes of them: Aurora, as of any file without a
    // usable mode.
    QTemporaryFile randomFile;
    QVERIFY(randomFile.open() && randomFile.write(random) == random.size() && randomFile.flush());
    const int randomShown = QSettings(randomFile.fileName(), QSettings::IniFormat).value(QStringLiteral("Mode")).toInt();
    struct Case
    {
        const char *name;
        Kind kind;
        QByteArray before;
        int shown;
        // With the choice changed: the file's bytes; for random bytes, empty.
        QByteArray after;
        // The user's own file afterwards (NoSettings: none), when another
        // file than it was in use.
        int userModeEscape;
        int userModeChanged;
        const char *says;
    };
    const auto withMode = [](const QString &text, int mode) { return QString(text).replace("Mode=1", QStringLiteral("Mode=%1").arg(mode)); };
    const QList<Case> cases = {
        {"comments and a backslash path", Kind::File, comments.toUtf8(), 1, withMode(comments, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"other sections", Kind::File, sections.toUtf8(), 1, withMode(sections, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"CRLF line endings", Kind::File, crlf.toUtf8(), 1, withMode(crlf, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"UTF-8 with a byte-order mark", Kind::File, bom.toUtf8(), 1, withMode(bom, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"UTF-16 with a byte-order mark", Kind::File, utf16(notepad), 1, utf16(withMode(notepad, 0)), NoSettings, NoSettings, ""},
        {"random bytes", Kind::File, random, randomShown, QByteArray(), NoSettings, NoSettings, ""},
        {"a symlink to a regular file", Kind::LinkToFile, comments.toUtf8(), 1, withMode(comments, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"a symlink loop", Kind::LinkLoop, QByteArray(), DefaultMode, QByteArray(), DefaultMode, DefaultMode - 1, "the link leads to no file"},
        {"a megabyte of blank lines", Kind::File, blankLines.toUtf8(), 1, withMode(blankLines, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"five megabytes of comments", Kind::File, longComments.toUtf8(), 1, withMode(longComments, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"no usable temporary folder", Kind::UnusableTemporaryFolder, comments.toUtf8(), 1, withMode(comments, 0).toUtf8(), NoSettings, NoSettings, ""},
        // What Qt's INI reader makes of it, Aurora, is shown; OK finds the file
        // cannot take a choice.
        {"UTF-16 without a byte-order mark", Kind::File, utf16WithoutMark(notepad), 0, utf16WithoutMark(notepad), NoSettings, 1,
         "UTF-16 without a byte-order mark"},
        {"a symlink to a device node", Kind::LinkToDevice, QByteArray(), DefaultMode, QByteArray(), DefaultMode, DefaultMode - 1, "not a regular file"},
        {"a directory", Kind::Directory, QByteArray(), DefaultMode, QByteArray(), DefaultMode, DefaultMode - 1, "not a regular file"},
        {"0444 as root", Kind::ReadOnlyFile, comments.toUtf8(), 1, comments.toUtf8(), NoSettings, 0, ""},
        {"another user's 0640 file as root", Kind::OthersFile, comments.toUtf8(), 1, withMode(comments, 0).toUtf8(), NoSettings, NoSettings, ""},
        {"a full file system", Kind::FullDisk, comments.toUtf8(), 1, comments.toUtf8(), 0, 0, "No space left on device"},
        {"a read-only file system", Kind::ReadOnlyDisk, comments.toUtf8(), 1, comments.toUtf8(), 0, 0, "Read-only file system"},
    };
    for (const Case &c : cases) {
        // A file that cannot be written is named whenever the choice goes
        // elsewhere; a choice kept where it was writes nothing.
        const bool elsewhere = c.kind == Kind::LinkToDevice || c.kind == Kind::Directory || c.kind == Kind::LinkLoop;
        QTest::addRow("%s, Escape", c.name) << c.kind << c.before << c.shown << false << c.before << c.userModeEscape
                                            << QString::fromUtf8(elsewhere ? c.says : "");
        QTest::addRow("%s, OK after a change", c.name)
            << c.kind << c.before << c.shown << true << c.after << c.userModeChanged << QString::fromUtf8(c.says);
    }
}

void TestSettingsFileEndToEnd::keepsEveryByteButTheChoice()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, before);
    QFETCH(int, shown);
    QFETCH(bool, changed);
    QFETCH(QByteArray, after);
    QFETCH(int, userMode);
    QFETCH(QString, says);
    const bool asRoot = kind == Kind::LinkToDevice || kind == Kind::ReadOnlyFile || kind == Kind::OthersFile || kind == Kind::FullDisk
                        || kind == Kind::ReadOnlyDisk;
    if (asRoot && ::geteuid() != 0)
        QSKIP("Devices, mounts and a file root may not write take root.");

    VirtualDisplay display;
    QVERIFY(display.isRunning());
    UserProcess saver;
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    saver.runAs(home.path(), QString());
    const QString userFolder = home.path() + QStringLiteral("/.config/Velmora7");
    QVERIFY(QDir().mkpath(userFolder));
    const QString beside = settingsFile(saver.folder());
    const QString user = settingsFile(userFolder);
    const QString target = elsewhere.filePath(QStringLiteral("settings.ini"));
    const QString device = elsewhere.filePath(QStringLiteral("device"));
    ScratchFileSystem disk(userFolder);
    const bool onDisk = kind == Kind::FullDisk || kind == Kind::ReadOnlyDisk;
    if (onDisk)
        QVERIFY(disk.isMounted());
    const QString file = onDisk ? user : kind == Kind::LinkToFile ? target : beside;
    switch (kind) {
    case Kind::LinkToFile:
        QVERIFY(QFile::link(target, beside));
        break;
    case Kind::LinkToDevice:
        // A device that takes writes harmlessly, as /dev/null does.
        QCOMPARE(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        QVERIFY(QFile::link(device, beside));
        break;
    case Kind::LinkLoop:
        QVERIFY(QFile::link(beside, beside));
        break;
    case Kind::Directory:
        QVERIFY(QDir().mkpath(beside));
        break;
    default:
        break;
    }
    if (!before.isEmpty())
        QVERIFY(writeFile(file, before));
    if (kind == Kind::ReadOnlyFile)
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (kind == Kind::OthersFile) {
        QCOMPARE(::chown(QFile::encodeName(file).constData(), Nobody, Nobody), 0);
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    }
    if (kind == Kind::FullDisk)
        QVERIFY(disk.fill());
    if (kind == Kind::ReadOnlyDisk)
        QVERIFY(disk.makeReadOnly());

    const Closing closing{changed, shown};
    if (kind == Kind::UnusableTemporaryFolder) {
        QProcessEnvironment temporary;
        // No file can be made there, not even by root; Qt takes a missing
        // folder for /tmp.
        temporary.insert(QStringLiteral("TMPDIR"), QStringLiteral("/proc"));
        saver.setEnvironment(temporary);
    }
    saver.process().setProcessChannelMode(QProcess::SeparateChannels);
    saver.start(display, {});
    QVERIFY(!saver.focusedDialog(display).isEmpty());
    if (changed)
        display.xdotool({QStringLiteral("key"), shown > 0 ? QStringLiteral("Up") : QStringLiteral("Down")});
    display.xdotool({QStringLiteral("key"), changed ? QStringLiteral("Return") : QStringLiteral("Escape")});
    QVERIFY(saver.endsCleanly(10000));
    const QString said = QString::fromLocal8Bit(saver.process().readAllStandardError());

    // The bytes of every file.
    const QByteArray now = readFile(file);
    if (after.isEmpty() && !before.isEmpty() && changed)
        QVERIFY2(now.startsWith(before) || now.endsWith(before), "the random bytes did not stay whole");
    else if (!before.isEmpty())
        QCOMPARE(now, after);
    if (kind == Kind::LinkToFile || kind == Kind::LinkToDevice || kind == Kind::LinkLoop)
        QVERIFY(isLink(beside));
    if (kind == Kind::LinkToDevice)
        QVERIFY(S_ISCHR(statusOf(device).st_mode));
    if (kind == Kind::Directory)
        QVERIFY(QFileInfo(beside).isDir());
    if (kind == Kind::ReadOnlyFile)
        QCOMPARE(statusOf(file).st_mode & 07777, mode_t(0444));
    if (kind == Kind::OthersFile) {
        QCOMPARE(statusOf(file).st_mode & 07777, mode_t(0640));
        QCOMPARE(statusOf(file).st_uid, Nobody);
        QCOMPARE(statusOf(file).st_gid, gid_t(Nobody));
    }
    if (!onDisk)
        QCOMPARE(readFile(user), userMode == NoSettings ? QByteArray() : stored(userMode));

    // The scene the next run shows.
    const QString inUse = QFileInfo(user).isFile() ? user : beside;
    QCOMPARE(readSceneMode(inUse, DefaultMode), onDisk ? shown : closing.chosen());

    // What the program said, naming each file once.
    const QString log = QString::fromUtf8(readFile(logFile(saver.folder())));
    if (says.isEmpty()) {
        QVERIFY2(log.isEmpty(), qPrintable(log));
        QVERIFY2(!said.contains(QStringLiteral("Velmora7:")), qPrintable(said));
    } else {
        const QString named = kind == Kind::LinkToDevice ? device : file;
        QVERIFY2(said.contains(says) && said.count(named) == 1, qPrintable(said));
        // The log, only when the choice was lost.
        QCOMPARE(log.contains(says) && log.count(named) == 1, onDisk);
    }
}

QTEST_GUILESS_MAIN(TestSettingsFileEndToEnd)
#include "tst_settingsfile_e2e.moc"
