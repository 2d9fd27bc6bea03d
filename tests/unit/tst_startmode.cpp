/*
 * Checks how command-line arguments become a start mode, a host window, a scene and a settings
 * owner. Each test has a _data twin that fills a table, and QtTest runs the test once for each row
 * of it. The rows of arguments begin with an executable name, as a real argument list does, so the
 * first argument that counts sits at index 1. The functions under test get their input as
 * parameters, the host's environment variable included, so no row depends on the environment the
 * tests run in.
 */
#include "app/startmode.h"

#include <QtTest>

// QtTest keeps the table's cells in the meta-type system, so StartMode is declared to it here, at
// global scope, before the first addColumn or QFETCH names it.
Q_DECLARE_METATYPE(StartMode)

class TestStartMode : public QObject
{
    Q_OBJECT

private slots:
    void decidesByTheSecondCharacter_data();
    void decidesByTheSecondCharacter();
    void takesTheFormsOfXHosts_data();
    void takesTheFormsOfXHosts();
    void takesTheSettingsOwnerAfterTheColon_data();
    void takesTheSettingsOwnerAfterTheColon();
    void readsTheHostWindowFromItsText_data();
    void readsTheHostWindowFromItsText();
};

void TestStartMode::decidesByTheSecondCharacter_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartMode>("mode");

    const QString exe = QStringLiteral("Velmora7.scr");
    const auto row = [&](const char *name, const QStringList &rest, StartMode mode) {
        QTest::newRow(name) << (QStringList{exe} + rest) << mode;
    };
    // Settings is the answer whenever nothing else is asked for: no argument, an empty one or a
    // letter without a meaning all end there.
    row("nothing", {}, StartMode::Settings);
    row("empty argument", {""}, StartMode::Settings);
    row("/c", {"/c"}, StartMode::Settings);
    row("/C", {"/C"}, StartMode::Settings);
    row("/c:4711", {"/c:4711"}, StartMode::Settings);
    row("/c with handle", {"/c", "4711"}, StartMode::Settings);
    row("/a", {"/a"}, StartMode::Settings);
    // One character has no second one, so even a lone s or p falls back to the settings.
    row("one character s", {"s"}, StartMode::Settings);
    row("one character p", {"p", "4711"}, StartMode::Settings);
    row("/s", {"/s"}, StartMode::Screensaver);
    row("/S", {"/S"}, StartMode::Screensaver);
    row("-s", {"-s"}, StartMode::Screensaver);
    // The first character is not looked at: a slash, a dash or a letter before the s gives the
    // same mode.
    row("xs", {"xs"}, StartMode::Screensaver);
    row("/settings", {"/settings"}, StartMode::Screensaver);
    row("/screensaver extra", {"/screensaver", "junk", "more"}, StartMode::Screensaver);
    row("a word whose second letter is s", {"asdf"}, StartMode::Screensaver);
    row("an X toolkit's -sync", {"-sync"}, StartMode::Screensaver);
    row("/p 4711", {"/p", "4711"}, StartMode::Preview);
    row("/P 4711", {"/P", "4711"}, StartMode::Preview);
    row("-P with more", {"-P", "1234", "x", "y"}, StartMode::Preview);
    // Whether a handle follows decides here, not what it says: without one /p opens the settings,
    // while an empty one in the next row still counts as a preview.
    row("/p without handle", {"/p"}, StartMode::Settings);
    row("/p with empty handle", {"/p", ""}, StartMode::Preview);
    row("digit", {"/1"}, StartMode::Settings);
    row("punctuation", {"//"}, StartMode::Settings);
    row("Latin-1 capital", {QString::fromUtf8("/\u00c9")}, StartMode::Settings);
    // U+017F, the long s, becomes S in Unicode upper case. Expecting Settings shows that letter
    // case is ignored for ASCII letters and not through Unicode's case mapping.
    row("above Latin-1", {QString::fromUtf8("/\u017f")}, StartMode::Settings);
    row("Cyrillic es", {QString::fromUtf8("/\u0441")}, StartMode::Settings);
    row("Kelvin sign", {QString::fromUtf8("/\u212a")}, StartMode::Settings);
    // Built from QChars, because a plain literal would end at its first NUL.
    row("NUL", {QString(QChar(0)) + QChar(0)}, StartMode::Settings);
    row("very long", {QStringLiteral("/s") + QString(100000, QLatin1Char('x'))}, StartMode::Screensaver);
}

void TestStartMode::decidesByTheSecondCharacter()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartMode, mode);
    QCOMPARE(startModeFor(arguments), mode);
    // None of these is an X host's form, so the rule holds on X too.
    QCOMPARE(startRequestFor(arguments, QStringLiteral("0x400008")).mode, mode);
}

// XScreenSaver names its window in XSCREENSAVER_WINDOW, in hexadecimal.
void TestStartMode::takesTheFormsOfXHosts_data()
{
    // The second column stands for the host's environment variable, and an empty one means the
    // host has set none. The window is expected as text, in the spelling it was given.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("screensaverWindow");
    QTest::addColumn<StartMode>("mode");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("scene");

    const QString exe = QStringLiteral("velmora7");
    const QString host = QStringLiteral("0x400008");
    const auto row = [&](const char *name, const QStringList &rest, const QString &variable, StartMode mode,
                         const QString &window, const QString &scene) {
        QTest::newRow(name) << (QStringList{exe} + rest) << variable << mode << window << scene;
    };
    row("--root", {"--root"}, host, StartMode::Hosted, host, QString());
    row("-root", {"-root"}, host, StartMode::Hosted, host, QString());
    row("--root -root, as xsecurelock's saver passes it", {"--root", "-root"}, host, StartMode::Hosted, host, QString());
    // Without a window to draw in, --root gives an ordinary full start instead of a hosted one.
    row("--root without a window", {"--root"}, QString(), StartMode::Screensaver, QString(), QString());
    row("--root and a scene", {"--root", "--scene", "aurora"}, host, StartMode::Hosted, host, "aurora");
    row("scene first", {"--scene", "dawn", "--root"}, host, StartMode::Hosted, host, "dawn");
    // A scene name is passed on without being checked, so an unknown one is still in the request.
    row("unknown scene", {"--root", "--scene", "moon"}, host, StartMode::Hosted, host, "moon");
    // A window named on the command line wins over the host's variable, here 4711 over 0x400008.
    row("--window-id", {"--window-id", "4711"}, host, StartMode::Hosted, "4711", QString());
    // XScreenSaver's settings preview a hack with both.
    row("--root --window-id", {"--root", "--window-id", "0x400b16"}, host, StartMode::Hosted, "0x400b16", QString());
    row("-window-id in hexadecimal", {"-window-id", "0x12ab"}, QString(), StartMode::Hosted, "0x12ab", QString());
    // The variable does not fill in for a missing value: only --root, as two rows below, makes the
    // request use it.
    row("--window-id without a window", {"--window-id"}, host, StartMode::Settings, QString(), QString());
    row("--window-id empty", {"--window-id", ""}, QString(), StartMode::Settings, QString(), QString());
    row("--window-id empty, --root", {"--window-id", "", "--root"}, host, StartMode::Hosted, host, QString());
    row("/p in hexadecimal", {"/p", host}, QString(), StartMode::Preview, host, QString());
    // Although the variable is set, /s leaves the window empty. The scene option does not disturb
    // the second-character rule, wherever it stands: in the next row /p comes after it and still
    // means a preview.
    row("/s with a scene", {"/s", "-scene", "2"}, host, StartMode::Screensaver, QString(), "2");
    row("/p with a scene", {"--scene", "sunset", "/p", "4711"}, QString(), StartMode::Preview, "4711", "sunset");
    row("--scene without a value", {"/s", "--scene"}, QString(), StartMode::Screensaver, QString(), QString());
    // The X forms must match as whole words after one or two dashes. Anything else goes back to
    // the second-character rule, and a dash in that place means the settings.
    row("three dashes", {"---root"}, host, StartMode::Settings, QString(), QString());
    row("longer word", {"--rooted"}, host, StartMode::Settings, QString(), QString());
    row("scene alone", {"--scene", "aurora"}, host, StartMode::Settings, QString(), "aurora");
}

void TestStartMode::takesTheFormsOfXHosts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, screensaverWindow);
    QFETCH(StartMode, mode);
    QFETCH(QString, window);
    QFETCH(QString, scene);
    // A null QString equals an empty one, so the rows' QString() accepts either for a window or
    // scene that was not given.
    const StartRequest request = startRequestFor(arguments, screensaverWindow);
    QCOMPARE(request.mode, mode);
    QCOMPARE(request.window, window);
    QCOMPARE(request.scene, scene);
}

void TestStartMode::takesTheSettingsOwnerAfterTheColon_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<quint64>("owner");
    const QString exe = QStringLiteral("Velmora7.scr");
    const auto row = [&](const char *name, const QStringList &rest, quint64 owner) {
        QTest::newRow(name) << (QStringList{exe} + rest) << owner;
    };
    // The owner must follow the colon in the same argument as the c. In the rows below 0 means
    // that no owner was named.
    row("/c:4711", {"/c:4711"}, 4711);
    row("/C:4711", {"/C:4711"}, 4711);
    row("-c:4711", {"-c:4711"}, 4711);
    // 123456789012 is above 4294967295, the largest 32-bit value, so a narrower type on the way
    // would change it.
    row("a handle past 32 bits", {"/c:123456789012"}, Q_UINT64_C(123456789012));
    row("nothing", {}, 0);
    row("/c", {"/c"}, 0);
    row("/c:", {"/c:"}, 0);
    row("/c:0", {"/c:0"}, 0);
    row("/c:garbage", {"/c:garbage"}, 0);
    // This row and the next two hold numbers that a lenient parser might accept. Digits alone are
    // taken, without a prefix, a sign or spaces.
    row("hexadecimal", {"/c:0x1267"}, 0);
    row("signed", {"/c:+4711"}, 0);
    row("spaces around", {"/c: 4711 "}, 0);
    row("past 64 bits", {"/c:18446744073709551616"}, 0);
    row("/c with the handle apart", {"/c", "4711"}, 0);
    row("/a:4711", {"/a:4711"}, 0);
    row("/s:4711", {"/s:4711"}, 0);
    row("/p 4711", {"/p", "4711"}, 0);
}

void TestStartMode::takesTheSettingsOwnerAfterTheColon()
{
    QFETCH(QStringList, arguments);
    QFETCH(quint64, owner);
    QCOMPARE(settingsOwnerFor(arguments), owner);
}

// Each other text would name a window to a more lenient parser.
void TestStartMode::readsTheHostWindowFromItsText_data()
{
    // A handle of 0 stands for text that names no window.
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("handle");
    QTest::newRow("decimal") << "4194312" << Q_UINT64_C(4194312);
    QTest::newRow("largest") << "9223372036854775807" << Q_UINT64_C(9223372036854775807);
    // A negative number keeps its two's complement bits: -2 becomes 2^64 - 2, which is
    // 18446744073709551614.
    QTest::newRow("signed, as a host may write a handle") << "-2" << quint64(-2);
#ifdef Q_OS_WIN
    // The same text is refused on Windows and read as a window elsewhere.
    QTest::newRow("hexadecimal") << "0x400008" << Q_UINT64_C(0);
#else
    QTest::newRow("hexadecimal") << "0x400008" << Q_UINT64_C(0x400008);
    QTest::newRow("hexadecimal in capitals") << "0X4000AB" << Q_UINT64_C(0x4000ab);
    // Hexadecimal may fill all 64 bits, twice the range of the largest positive decimal above.
    QTest::newRow("largest hexadecimal") << "0xffffffffffffffff" << ~Q_UINT64_C(0);
#endif
    QTest::newRow("0x alone") << "0x" << Q_UINT64_C(0);
    QTest::newRow("hexadecimal without 0x") << "4000ab" << Q_UINT64_C(0);
    // This is 2^64 + 1, which would wrap round to 1 and name a window. The expected 0 shows that
    // the overflow is noticed.
    QTest::newRow("past 64 bits") << "18446744073709551617" << Q_UINT64_C(0);
    QTest::newRow("hexadecimal past 64 bits") << "0x10000000000000000" << Q_UINT64_C(0);
    QTest::newRow("plus") << "+4711" << Q_UINT64_C(0);
    QTest::newRow("space before") << " 4711" << Q_UINT64_C(0);
    QTest::newRow("newline after") << "4711\n" << Q_UINT64_C(0);
    QTest::newRow("trailing letters") << "4711ab" << Q_UINT64_C(0);
    // The digits four and seven in another script: they are digits to Unicode, but not to this
    // parser.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0667") << Q_UINT64_C(0);
    QTest::newRow("empty") << QString() << Q_UINT64_C(0);
}

void TestStartMode::readsTheHostWindowFromItsText()
{
    QFETCH(QString, text);
    QFETCH(quint64, handle);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(quint64(hostWindowFor(text)), handle);
}

QTEST_APPLESS_MAIN(TestStartMode)
#include "tst_startmode.moc"
