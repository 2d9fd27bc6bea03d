/*
 * Writes one apt source file into an otherwise empty temporary root, has bash load aptsources.sh
 * and call system_source_entries on that root, and compares the printed lines with the expected
 * ones. APT_SOURCES_ROOT carries the root to the script, so the machine's own configuration stays
 * out of the result. The order of the entries counts, as two lists are compared.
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
};

void TestAptSources::sourceEntriesFollowTheSystemsArchives_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("entries");

    // The deb line becomes a deb-src line with its options and components kept and the trailing
    // note dropped. The deb-src line already there adds no entry of its own, so two archive lines
    // give one result.
    QTest::newRow("one-line, options and comments kept apart")
        << "sources.list"
        << QByteArray("# a comment\n"
                      "deb [signed-by=/k.gpg] http://mirror.example/debian bookworm main contrib # note\n"
                      "deb-src http://mirror.example/debian bookworm main\n"
                      "  \n")
        << QStringList{"deb-src [signed-by=/k.gpg] http://mirror.example/debian bookworm main contrib"};
    // One address with two suites gives two entries, in the order of the suites. The address in
    // the comment inside the stanza must not be taken, "deb deb-src" counts as deb, and a stanza
    // without Signed-By gives an entry without options.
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
    // Only the third stanza yields an entry: the first is disabled and the second names no deb
    // type. An inline key spans several lines and does not fit into a one-line entry, so signed-by
    // is left out there.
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
    // The line itself is valid, so only the file's name, which does not end in .list, can keep it
    // out.
    QTest::newRow("files apt ignores") << "sources.list.d/old.list.disabled"
                                       << QByteArray("deb http://old.example/debian bookworm main\n") << QStringList{};
}

void TestAptSources::sourceEntriesFollowTheSystemsArchives()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, entries);

    QTemporaryDir root;
    // Needed before the file is written, since most rows place theirs in this folder.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("sources.list.d")));
    QVERIFY(writeFile(root.filePath(file), contents));
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("APT_SOURCES_ROOT"), root.path());
    shell.setProcessEnvironment(environment);
    // The argument after bash's command text becomes $0, so the script's path needs no quoting of
    // its own inside the command. The && keeps the function from being called when the script
    // fails to load, and the exit code then tells.
    shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("source \"$0\" && system_source_entries"),
                                        sourcePath(QStringLiteral("tools/scripts/aptsources.sh"))});
    QVERIFY(shell.waitForFinished(10000));
    // Must be 0 also when there is nothing to print, as in the row of ignored files.
    QCOMPARE(shell.exitCode(), 0);
    const QString output = QString::fromUtf8(shell.readAllStandardOutput());
    // Skipping empty parts drops the piece after the last newline, and turns empty output into an
    // empty list rather than a list of one empty text.
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), entries);
}

QTEST_GUILESS_MAIN(TestAptSources)
#include "tst_aptsources.moc"
