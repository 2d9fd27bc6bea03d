/*
 * Checks the built Debian package through the tools and programs that would consume it. dpkg-deb,
 * dpkg-query and lintian are run through one helper that returns their text, and the tests judge
 * that text by patterns. The tests of the XScreenSaver and MATE descriptions and of the links work
 * on an unpacked copy of the package instead. The link test also builds the dialogs in the test's
 * own process to learn where to click, then clicks the same places in the packaged program on a
 * virtual display. Each test fetches what it needs, so none depends on another having run.
 */
#include "dialogs/qtabout.h"
#include "dialogs/qtsettings.h"
#include "render/scenetable.h"
#include "support/files/files.h"
#include "support/x/polling.h"
#include "support/files/programs.h"
#include "support/hosts/unpackedpackage.h"
#include "support/x/virtualdisplay.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The Debian package as the build makes it: its files, its control fields,
// Debian's checker, and the program run from it.
namespace {

// Returns all the tool printed, its errors among it, so a check that shows this text on failure
// also shows the tool's complaint. Callers that pass no status judge by the text alone; a crash is
// reported as -1, which no normal exit gives.
QByteArray run(const QString &program, const QStringList &arguments, int *status = nullptr)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // Five minutes rather than QProcess's usual 30 seconds, for tools that read the whole package.
    tool.waitForFinished(300000);
    if (status)
        *status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return tool.readAll();
}

// dpkg-deb lists `mode owner/group size date time ./path[ -> target]`.
QMap<QString, QString> packageContents()
{
    QMap<QString, QString> contents;
    const QString listing = QString::fromUtf8(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), programs::debianPackage()}));
    // The dot before the path stays outside the capture, so ./usr/bin/Velmora7 is keyed as
    // /usr/bin/Velmora7 and the root ./ as /. The multiline option lets ^ and $ match at each line
    // of the listing; a line of another shape is passed over.
    const QRegularExpression line(QStringLiteral("^(\\S+) \\S+ +\\d+ \\S+ \\S+ \\.(/\\S*)(?: -> (\\S+))?$"),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(listing); match.hasNext();) {
        const QRegularExpressionMatch entry = match.next();
        // A mode that starts with l is a symbolic link, and its target says more than its mode:
        // the value is then ../../bin/Velmora7, say, where a plain file gives -rw-r--r--.
        contents.insert(entry.captured(2), entry.captured(1).at(0) == QLatin1Char('l') ? entry.captured(3) : entry.captured(1));
    }
    return contents;
}

// The middle of each label of the dialog that shows a link, in the dialog's
// coordinates: the program run from the package lays its dialogs out alike.
QList<QPoint> linkPlaces(QDialog &dialog)
{
    // The layout gives the labels their final places only once the dialog is shown. A dialog that
    // never appears yields an empty list, which the caller takes as a failure.
    dialog.show();
    QList<QPoint> places;
    if (!QTest::qWaitForWindowExposed(&dialog))
        return places;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // A label counts once however many links it holds, as the caller expects one opened link
        // for each place.
        if (label->text().contains(QLatin1String("<a href")))
            places << label->mapTo(&dialog, label->rect().center());
    }
    return places;
}

// Finds the button by its text in QtSettings's own translation context, so the search follows
// whatever language the test runs in. Without such a button the place is (-1, -1), which the
// caller tells by the negative x.
QPoint aboutButtonPlace(QDialog &settings)
{
    for (QPushButton *button : settings.findChildren<QPushButton *>()) {
        if (button->text() == QtSettings::tr("About..."))
            return button->mapTo(&settings, button->rect().center());
    }
    return QPoint(-1, -1);
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
// then runs once for each row. Renaming one means renaming the other.
class TestDebianPackage : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheProgramTheHackAndWhatDebianAsks_data();
    void holdsTheProgramTheHackAndWhatDebianAsks();
    void controlFields_data();
    void controlFields();
    void dependsOnThePackagesOfItsLibraries_data();
    void dependsOnThePackagesOfItsLibraries();
    void lintianFindsNoErrorsOrWarnings();
    void xscreensaverOffersEveryScene();
    void mateTakesTheHackAsATheme();
    void theInstalledProgramsLinksLeadToInstalledFiles();
};

void TestDebianPackage::holdsTheProgramTheHackAndWhatDebianAsks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("modeOrTarget");
    // The path doubles as the row's name, so a failure names the file at fault.
    const auto row = [](const char *path, const char *modeOrTarget) { QTest::newRow(path) << path << modeOrTarget; };
    row("/usr/bin/Velmora7", "-rwxr-xr-x");
    // The target is relative to the link's own folder: two steps up from /usr/libexec/xscreensaver
    // is /usr, which leads to /usr/bin/Velmora7. It therefore resolves inside an unpacked copy
    // too.
    row("/usr/libexec/xscreensaver/velmora7", "../../bin/Velmora7");
    row("/usr/share/xscreensaver/config/velmora7.xml", "-rw-r--r--");
    row("/usr/share/applications/screensavers/velmora7.desktop", "-rw-r--r--");
    row("/usr/libexec/xsecurelock/saver_velmora7", "-rwxr-xr-x");
    row("/usr/share/applications/velmora7.desktop", "-rw-r--r--");
    row("/usr/share/icons/hicolor/16x16/apps/velmora7.png", "-rw-r--r--");
    row("/usr/share/icons/hicolor/48x48/apps/velmora7.png", "-rw-r--r--");
    row("/usr/share/icons/hicolor/256x256/apps/velmora7.png", "-rw-r--r--");
    row("/usr/share/doc/velmora7/copyright", "-rw-r--r--");
    row("/usr/share/doc/velmora7/changelog.gz", "-rw-r--r--");
    row("/usr/share/doc/velmora7/scenes.md", "-rw-r--r--");
    row("/usr/share/man/man1/Velmora7.1.gz", "-rw-r--r--");
    row("/usr/lib/systemd/user/velmora7-idle.service", "-rw-r--r--");
}

void TestDebianPackage::holdsTheProgramTheHackAndWhatDebianAsks()
{
    QFETCH(QString, path);
    QFETCH(QString, modeOrTarget);
    const QMap<QString, QString> contents = packageContents();
    // An unreadable package is reported by its path here, before it could look like a missing
    // file.
    QVERIFY2(!contents.isEmpty(), qPrintable(programs::debianPackage()));
    // A path that is not in the package gives an empty string, which no row expects.
    QCOMPARE(contents.value(path), modeOrTarget);
    // Everything under /usr, as Debian's programs are.
    for (const QString &entry : contents.keys())
        QVERIFY2(entry == QLatin1String("/") || entry.startsWith(QLatin1String("/usr/")), qPrintable(entry));
}

void TestDebianPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    // Most patterns span the whole field from ^ to $. The one for Depends looks for a single entry
    // in a comma-separated list, and the separators on both sides keep qtwayland5 from matching
    // the start of a longer package name.
    QTest::addColumn<QString>("pattern");
    QTest::newRow("Package") << "Package" << "^velmora7$";
    // Escaped because a dot in the version would otherwise match any character, so that 1.2 would
    // accept 1x2.
    QTest::newRow("Version") << "Version" << QStringLiteral("^%1$").arg(QRegularExpression::escape(programs::version()));
    QTest::newRow("Architecture") << "Architecture" << "^amd64$";
    // Qt's Wayland platform is a plugin, which no library of the program's
    // names.
    QTest::newRow("Depends") << "Depends" << "(^|, )(qtwayland5|qt6-wayland)(,|$)";
    QTest::newRow("Recommends") << "Recommends" << "^xscreensaver$";
    QTest::newRow("Suggests") << "Suggests" << "^mate-screensaver, xsecurelock, swayidle$";
    // A name, then an address in angle brackets with an @ inside it.
    QTest::newRow("Maintainer") << "Maintainer" << "^[^<]+ <[^@>]+@[^>]+>$";
    QTest::newRow("Section") << "Section" << "^x11$";
}

void TestDebianPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const QString value = QString::fromUtf8(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), programs::debianPackage(), field}).trimmed());
    // No pattern matches an empty value, so a field without content fails its row.
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(value));
}

// From the program's own libraries, by dpkg-shlibdeps: the names of the
// packages that hold them on the release it is built on, which differ
// between releases (libqt5widgets5, libqt5widgets5t64).
void TestDebianPackage::dependsOnThePackagesOfItsLibraries_data()
{
    QTest::addColumn<QString>("library");
    // Whether the dependency must carry a minimum version. Where it is false, the entry passes
    // with a version or without one.
    QTest::addColumn<bool>("versioned");
    QTest::newRow("Qt") << "libQt5Widgets.so.5" << true;
    QTest::newRow("the C library") << "libc.so.6" << true;
    QTest::newRow("xcb") << "libxcb.so.1" << false;
}

// Asks dpkg which installed package owns the library on this machine, then looks for that package
// in the Depends field. The test thus has to run on the release the package was built on, with the
// library installed.
void TestDebianPackage::dependsOnThePackagesOfItsLibraries()
{
    QFETCH(QString, library);
    QFETCH(bool, versioned);
    // dpkg names the package `name:architecture: path`, diversions apart.
    const QString owners = QString::fromUtf8(
        run(QStringLiteral("dpkg-query"), {QStringLiteral("--search"), QStringLiteral("*/x86_64-linux-gnu/") + library}));
    // From a line such as libqt5widgets5t64:amd64: /usr/lib/x86_64-linux-gnu/libQt5Widgets.so.5
    // this takes libqt5widgets5t64. Lines about diversions hold spaces before the colon and do not
    // match.
    const QRegularExpressionMatch owner =
        QRegularExpression(QStringLiteral("^([a-z0-9.+-]+):amd64: "), QRegularExpression::MultilineOption).match(owners);
    QVERIFY2(owner.hasMatch(), qPrintable(owners));
    const QString depends = QString::fromUtf8(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), programs::debianPackage(), QStringLiteral("Depends")}).trimmed());
    // For libc6 with a version this becomes (^|, )libc6 \(>= [^)]+\)(,|$), which finds libc6 (>=
    // 2.34) anywhere in the list. The name is escaped since package names may hold a plus or a
    // dot.
    const QString pattern = QStringLiteral("(^|, )%1%2(,|$)")
                                .arg(QRegularExpression::escape(owner.captured(1)),
                                     versioned ? QStringLiteral(" \\(>= [^)]+\\)") : QStringLiteral("( \\([^)]+\\))?"));
    QVERIFY2(QRegularExpression(pattern).match(depends).hasMatch(), qPrintable(depends + QLatin1String(" / ") + pattern));
}

// Its notes go to the test's output for the reader.
void TestDebianPackage::lintianFindsNoErrorsOrWarnings()
{
    int status = -1;
    const QString report = QString::fromUtf8(run(QStringLiteral("lintian"),
                                                 {QStringLiteral("--display-info"), QStringLiteral("--pedantic"),
                                                  QStringLiteral("--no-cfg"), programs::debianPackage()},
                                                 &status));
    qInfo().noquote() << "lintian:" << report;
    // Only lines tagged E: or W: fail the test; the informational and pedantic tags asked for
    // above merely reach the log.
    QVERIFY2(!QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption).match(report).hasMatch(),
             qPrintable(report));
    // A non-zero exit fails the test even when no line bears one of those tags.
    QCOMPARE(status, 0);
}

// Reads the settings description XScreenSaver shows its users and compares its options with the
// program's scene table, so a scene added to one but not to the other fails here.
void TestDebianPackage::xscreensaverOffersEveryScene()
{
    const UnpackedPackage package;
    QVERIFY(package.isUnpacked());
    QXmlStreamReader xml(readFile(package.path(QStringLiteral("/usr/share/xscreensaver/config/velmora7.xml"))));
    QStringList commands;
    QStringList options;
    QString name;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Options without an arg-set attribute add nothing to the command line and are left out of
        // the comparison.
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("screensaver"))
            name = attributes.value(QLatin1String("name")).toString();
        else if (xml.name() == QLatin1String("command"))
            commands << attributes.value(QLatin1String("arg")).toString();
        else if (xml.name() == QLatin1String("option") && attributes.hasAttribute(QLatin1String("arg-set")))
            options << attributes.value(QLatin1String("arg-set")).toString();
    }
    // atEnd() is also true after a parse error, so this comes before the comparisons: a broken
    // file would otherwise be judged by the part read so far.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(name, QStringLiteral("velmora7"));
    QCOMPARE(commands, QStringList{QStringLiteral("--root")});
    // The expected options follow the table's order, and the comparison covers order and number as
    // well as text. A scene named Aurora expects --scene aurora.
    QStringList scenes;
    for (int mode = 0; mode < sceneCount; ++mode)
        scenes << QStringLiteral("--scene ") + sceneName(mode).toLower();
    QCOMPARE(options, scenes);
}

// MATE's screensaver runs a theme's Exec only from XScreenSaver's folder,
// and skips a theme whose TryExec names no file.
void TestDebianPackage::mateTakesTheHackAsATheme()
{
    const UnpackedPackage package;
    QVERIFY(package.isUnpacked());
    QMap<QString, QString> keys;
    const QString entry = QString::fromUtf8(readFile(package.path(QStringLiteral("/usr/share/applications/screensavers/velmora7.desktop"))));
    // Translated keys such as Comment[de] do not match, as brackets are outside the key's letters,
    // so they cannot replace the plain ones.
    const QRegularExpression line(QStringLiteral("^([A-Za-z]+)=(.*)$"), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(entry); match.hasNext();) {
        const QRegularExpressionMatch key = match.next();
        keys.insert(key.captured(1), key.captured(2));
    }
    QVERIFY(entry.startsWith(QLatin1String("[Desktop Entry]\n")));
    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Velmora7"));
    QVERIFY(!keys.value(QStringLiteral("Comment")).isEmpty());
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("/usr/libexec/xscreensaver/velmora7 --root"));
    QCOMPARE(keys.value(QStringLiteral("TryExec")), QStringLiteral("/usr/libexec/xscreensaver/velmora7"));
    // The path in the file is the installed one, so it is looked up inside the unpacked copy. The
    // check follows the link to the program itself.
    QVERIFY(QFileInfo(package.path(keys.value(QStringLiteral("TryExec")))).isExecutable());
    // Split at the semicolons so that only a whole entry counts, not a longer word that contains
    // it.
    QVERIFY(keys.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Screensaver")));
}

// The program from the package, its links caught by an xdg-open of the
// test's own: the settings dialog's, then the About dialog's, each clicked.
void TestDebianPackage::theInstalledProgramsLinksLeadToInstalledFiles()
{
    const UnpackedPackage package;
    QVERIFY(package.isUnpacked());
    QTemporaryDir tools;
    const QString opened = tools.filePath(QStringLiteral("opened"));
    QVERIFY(writeFile(tools.filePath(QStringLiteral("xdg-open")),
                      QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(opened).toUtf8()));
    // The script must be executable to be found and run through PATH.
    QVERIFY(QFile::setPermissions(tools.filePath(QStringLiteral("xdg-open")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // These dialogs serve only to measure places and are never clicked. The About dialog gets the
    // settings dialog as its parent, as its place in the program's own flow suggests.
    QtSettings settings(nullptr);
    const QList<QPoint> settingsLinks = linkPlaces(settings);
    const QPoint aboutButton = aboutButtonPlace(settings);
    QtAbout about(&settings);
    const QList<QPoint> aboutLinks = linkPlaces(about);
    // Without this a dialog with no links would leave nothing to click, and its half of the test
    // would pass unnoticed.
    QVERIFY(!settingsLinks.isEmpty() && !aboutLinks.isEmpty() && aboutButton.x() >= 0);

    VirtualDisplay display(QList<QSize>{QSize(1024, 768)});
    QVERIFY(display.isRunning());
    QProcessEnvironment environment = display.environment();
    // The test's folder goes first, so its xdg-open is found before the system's.
    environment.insert(QStringLiteral("PATH"), tools.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // An empty home keeps the settings of whoever runs the test away from the program.
    environment.insert(QStringLiteral("HOME"), tools.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LANGUAGE and LC_ALL take precedence over LANG, and another language would change the texts
    // and with them the places to click.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(package.path(QStringLiteral("/usr/bin/Velmora7")), QStringList());
    QVERIFY(program.waitForStarted());
    // The ids of the program's visible windows, one to a line from xdotool.
    const auto windows = [&] {
        return QString::fromLatin1(display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                    QString::number(program.processId())}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // The place is relative to the window, matching the dialog coordinates measured above, so it
    // does not matter where the window stands on the screen.
    const auto click = [&](const QString &window, const QPoint &place) {
        display.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(place.x()),
                         QString::number(place.y()), QStringLiteral("click"), QStringLiteral("1")});
    };
    const auto openedCount = [&] { return readFile(opened).count('\n'); };
    QVERIFY(pollUntil([&] { return windows().size() == 1; }, 20000));
    // Noted while it is the only window, so that the About window can be told from it later.
    const QString settingsWindow = windows().first();
    for (const QPoint &place : settingsLinks)
        click(settingsWindow, place);
    click(settingsWindow, aboutButton);
    QVERIFY(pollUntil([&] { return windows().size() == 2; }, 20000));
    // The order in which xdotool lists the two windows is not relied on: whichever is not the
    // settings window is the About window.
    QString aboutWindow = windows().last();
    if (aboutWindow == settingsWindow)
        aboutWindow = windows().first();
    for (const QPoint &place : aboutLinks)
        click(aboutWindow, place);
    // The script runs in processes of its own, so its lines arrive some time after the clicks.
    QVERIFY(pollUntil([&] { return openedCount() == settingsLinks.size() + aboutLinks.size(); }, 20000));
    program.kill();
    program.waitForFinished(5000);

    int files = 0;
    for (const QString &line : QString::fromUtf8(readFile(opened)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QUrl url(line);
        qInfo("opened %s", qPrintable(line));
        // Web links are logged but not followed; only links to files are checked against the
        // package.
        if (!url.isLocalFile())
            continue;
        ++files;
        QVERIFY2(url.toLocalFile().startsWith(package.path(QStringLiteral("/usr/share/doc/velmora7"))), qPrintable(line));
        QVERIFY2(QFileInfo::exists(url.toLocalFile()), qPrintable(line));
    }
    // Fails when every link led to the web, since the loop would then have checked no file at all.
    QVERIFY(files > 0);
}

QTEST_MAIN(TestDebianPackage)
#include "tst_debianpackage_e2e.moc"
