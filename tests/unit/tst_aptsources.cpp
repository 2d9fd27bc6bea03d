/*
 * Calls functions of a shell script on made-up apt configurations and compares the lines they
 * print with the entries expected. Each row of a table gives one configuration file, which
 * scriptEntries() writes to a temporary folder before it runs the script there in bash. One pair
 * of slots covers source entries for the machine's own release, the other binary entries for
 * another release.
 */
#include "support/files/files.h"
#include "support/files/programs.h"

#include <QtTest>

// The Qt source for Windows comes from the archives the machine's own apt
// configuration names, in either of apt's two forms, so any mirror or proxy
// serves it; what apt itself ignores gives no entry.
class TestAptSources : public QObject
{
    Q_OBJECT

private slots:
    void sourceEntriesFollowTheSystemsArchives_data();
    void sourceEntriesFollowTheSystemsArchives();
    void anotherReleaseTakesTheSameArchives_data();
    void anotherReleaseTakesTheSameArchives();
};

// What a function of the script prints with the system's apt configuration
// and os-release in a folder of their own: one file there, as given.
static QStringList scriptEntries(const QString &function, const QString &file, const QByteArray &contents)
{
    // A new folder for every call, removed on return, so no row sees the files of another.
    QTemporaryDir root;
    // The subfolder has to exist before the file is written, as some rows place theirs in it. The
    // os-release names bookworm as the machine's release, the name that the second test expects to
    // be replaced. Failures come back as a list with one message, which then shows up in the
    // caller's comparison.
    if (!QDir(root.path()).mkpath(QStringLiteral("sources.list.d")) || !writeFile(root.filePath(file), contents)
        || !writeFile(root.filePath(QStringLiteral("os-release")), "ID=debian\nVERSION_CODENAME=bookworm\n"))
        return {QStringLiteral("could not write the configuration")};
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These two variables point the script at the temporary folder instead of the system's own
    // configuration.
    environment.insert(QStringLiteral("APT_SOURCES_ROOT"), root.path());
    environment.insert(QStringLiteral("OS_RELEASE"), root.filePath(QStringLiteral("os-release")));
    shell.setProcessEnvironment(environment);
    // After -c, bash takes the next argument as $0, so the script's path reaches source without
    // being quoted into the command. The function is run only if sourcing succeeded, and its text
    // may carry arguments, as in "release_entries trixie".
    shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("source \"$0\" && ") + function,
                                        sourcePath(QStringLiteral("tools/scripts/aptsources.sh"))});
    if (!shell.waitForFinished(10000) || shell.exitCode() != 0)
        return {QStringLiteral("the script failed: ") + QString::fromUtf8(shell.readAllStandardError())};
    // Skipping empty parts drops the one after the last line end, and makes no output an empty
    // list.
    return QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestAptSources::sourceEntriesFollowTheSystemsArchives_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("entries");

    // The deb line yields the source entry, with its bracketed options kept and the trailing note
    // dropped. The deb-src line adds no second entry, and neither does the line of blanks.
    QTest::newRow("one-line, options and comments kept apart")
        << "sources.list"
        << QByteArray("# a comment\n"
                      "deb [signed-by=/k.gpg] http://mirror.example/debian bookworm main contrib # note\n"
                      "deb-src http://mirror.example/debian bookworm main\n"
                      "  \n")
        << QStringList{"deb-src [signed-by=/k.gpg] http://mirror.example/debian bookworm main contrib"};
    // One address with two suites makes two entries. The comment inside the first paragraph does
    // not end it, the key of that paragraph does not carry over to the second, and "deb deb-src"
    // there still gives a single entry.
    QTest::newRow("deb822, every suite of every address")
        << "sources.list.d/debian.sources"
        << QByteArray("Types: deb\n"
                      "# http://snapshot.example/archive\n"
                      "URIs: http://proxy.example/debian\n"
                      "Suites: bookworm bookworm-updates\n"
                      "Components: main\n"
                      "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
                      "\n"
                      "Types: deb deb-src\n"
                      "URIs: http://proxy.example/debian-security\n"
                      "Suites: bookworm-security\n"
                      "Components: main\n")
        << QStringList{"deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://proxy.example/debian bookworm main",
                       "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://proxy.example/debian bookworm-updates main",
                       "deb-src http://proxy.example/debian-security bookworm-security main"};
    // Just the last of three paragraphs counts: the first is disabled and the second names no deb
    // type. Its key is written out in place and is no path, so the entry has no signed-by option.
    QTest::newRow("deb822, disabled or sources only, and a key inline")
        << "sources.list.d/other.sources"
        << QByteArray("Types: deb\n"
                      "URIs: http://off.example/debian\n"
                      "Suites: bookworm\n"
                      "Components: main\n"
                      "Enabled: no\n"
                      "\n"
                      "Types: deb-src\n"
                      "URIs: http://src.example/debian\n"
                      "Suites: bookworm\n"
                      "Components: main\n"
                      "\n"
                      "Types: deb\n"
                      "URIs: http://inline.example/debian\n"
                      "Suites: bookworm\n"
                      "Components: main non-free\n"
                      "Signed-By:\n"
                      " -----BEGIN PGP PUBLIC KEY BLOCK-----\n"
                      " .\n"
                      " -----END PGP PUBLIC KEY BLOCK-----\n")
        << QStringList{"deb-src http://inline.example/debian bookworm main non-free"};
    // The name ends in .disabled and not in .list, so its otherwise valid line must not appear.
    QTest::newRow("files apt ignores") << "sources.list.d/old.list.disabled"
                                       << QByteArray("deb http://old.example/debian bookworm main\n") << QStringList{};
}

void TestAptSources::sourceEntriesFollowTheSystemsArchives()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, entries);

    // Compares whole lists, so the order of the entries counts as well as their text.
    QCOMPARE(scriptEntries(QStringLiteral("system_source_entries"), file, contents), entries);
}

// The root of another release is made from the archives the machine uses,
// each suite of the machine's own release turned into the other's.
void TestAptSources::anotherReleaseTakesTheSameArchives_data()
{
    // Same columns as above, but the entries expected are of type deb, for the release named in
    // the call.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("entries");

    // Only the release name changes and the suffix stays: bookworm-updates becomes trixie-updates,
    // and bookworm-security becomes trixie-security.
    QTest::newRow("deb822, the release, its updates and its security archive")
        << "sources.list.d/debian.sources"
        << QByteArray("Types: deb\n"
                      "URIs: http://proxy.example/debian\n"
                      "Suites: bookworm bookworm-updates\n"
                      "Components: main\n"
                      "Signed-By: /k.gpg\n"
                      "\n"
                      "Types: deb\n"
                      "URIs: http://proxy.example/debian-security\n"
                      "Suites: bookworm-security\n"
                      "Components: main\n")
        << QStringList{"deb [signed-by=/k.gpg] http://proxy.example/debian trixie main",
                       "deb [signed-by=/k.gpg] http://proxy.example/debian trixie-updates main",
                       "deb http://proxy.example/debian-security trixie-security main"};
    // Options with a space between them stay together in the brackets. vendor-bookworm contains
    // the release name but does not start with it and is left out, as are nodistro and the deb-src
    // line.
    QTest::newRow("one-line, options with spaces; archives of no Debian release left out")
        << "sources.list"
        << QByteArray("deb [arch=amd64 signed-by=/k.gpg] http://mirror.example/debian bookworm-backports main\n"
                      "deb http://vendor.example/apt vendor-bookworm main\n"
                      "deb http://other.example/node nodistro main\n"
                      "deb-src http://mirror.example/debian bookworm main\n")
        << QStringList{"deb [arch=amd64 signed-by=/k.gpg] http://mirror.example/debian trixie-backports main"};
}

void TestAptSources::anotherReleaseTakesTheSameArchives()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, entries);

    QCOMPARE(scriptEntries(QStringLiteral("release_entries trixie"), file, contents), entries);
}

// Needs an application object without a display, as the tests open no window.
QTEST_GUILESS_MAIN(TestAptSources)
#include "tst_aptsources.moc"
