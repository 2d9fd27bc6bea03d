/*
 * Checks by table how a command line is turned into a start mode and into the window that owns the
 * settings. Both functions take the complete argument list, so each row puts the program name in
 * front of its own arguments. They are called directly with plain values, and no application
 * object is created.
 */
#include "app/startmode.h"

#include <QtTest>

Q_DECLARE_METATYPE(StartMode)

class TestStartMode : public QObject
{
    Q_OBJECT

private slots:
    void decidesByTheSecondCharacter_data();
    void decidesByTheSecondCharacter();
    void takesTheSettingsOwnerAfterTheColon_data();
    void takesTheSettingsOwnerAfterTheColon();
};

void TestStartMode::decidesByTheSecondCharacter_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartMode>("mode");

    const QString exe = QStringLiteral("Velmora7.scr");
    // The program name becomes element 0, so the argument whose second character decides is
    // element 1.
    const auto row = [&](const char *name, const QStringList &rest, StartMode mode) {
        QTest::newRow(name) << (QStringList{exe} + rest) << mode;
    };
    row("nothing", {}, StartMode::Settings);
    row("empty argument", {""}, StartMode::Settings);
    row("/c", {"/c"}, StartMode::Settings);
    row("/C", {"/C"}, StartMode::Settings);
    row("/c:4711", {"/c:4711"}, StartMode::Settings);
    row("/c with handle", {"/c", "4711"}, StartMode::Settings);
    row("/a", {"/a"}, StartMode::Settings);
    // A single letter has no second character, so even "s" falls back to the settings.
    row("one character s", {"s"}, StartMode::Settings);
    row("one character p", {"p", "4711"}, StartMode::Settings);
    row("/s", {"/s"}, StartMode::Screensaver);
    row("/S", {"/S"}, StartMode::Screensaver);
    row("-s", {"-s"}, StartMode::Screensaver);
    // The first character is not examined, and neither is anything after the second: "xs" and
    // "/settings" both start the screensaver.
    row("xs", {"xs"}, StartMode::Screensaver);
    row("/settings", {"/settings"}, StartMode::Screensaver);
    row("/screensaver extra", {"/screensaver", "junk", "more"}, StartMode::Screensaver);
    row("/p 4711", {"/p", "4711"}, StartMode::Preview);
    row("/P 4711", {"/P", "4711"}, StartMode::Preview);
    row("-P with more", {"-P", "1234", "x", "y"}, StartMode::Preview);
    // A preview needs a further argument to be present, not to have content: "/p" alone opens the
    // settings, while "/p" followed by an empty string is a preview.
    row("/p without handle", {"/p"}, StartMode::Settings);
    row("/p with empty handle", {"/p", ""}, StartMode::Preview);
    row("digit", {"/1"}, StartMode::Settings);
    row("punctuation", {"//"}, StartMode::Settings);
    row("Latin-1 capital", {QString::fromUtf8("/\u00c9")}, StartMode::Settings);
    // Unicode case mapping turns U+017F into S, so a comparison that ignores case for all of
    // Unicode could take this for "/s". The Kelvin sign below likewise maps to k.
    row("above Latin-1", {QString::fromUtf8("/\u017f")}, StartMode::Settings);
    row("Cyrillic es", {QString::fromUtf8("/\u0441")}, StartMode::Settings);
    row("Kelvin sign", {QString::fromUtf8("/\u212a")}, StartMode::Settings);
    // Built from QChar values because a string literal would end at its first NUL.
    row("NUL", {QString(QChar(0)) + QChar(0)}, StartMode::Settings);
    row("very long", {QStringLiteral("/s") + QString(100000, QLatin1Char('x'))}, StartMode::Screensaver);
}

void TestStartMode::decidesByTheSecondCharacter()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartMode, mode);
    QCOMPARE(startModeFor(arguments), mode);
}

void TestStartMode::takesTheSettingsOwnerAfterTheColon_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<quint64>("owner");
    const QString exe = QStringLiteral("Velmora7.scr");
    const auto row = [&](const char *name, const QStringList &rest, quint64 owner) {
        QTest::newRow(name) << (QStringList{exe} + rest) << owner;
    };
    row("/c:4711", {"/c:4711"}, 4711);
    row("/C:4711", {"/C:4711"}, 4711);
    row("-c:4711", {"-c:4711"}, 4711);
    // The value exceeds 4294967295, so it would be cut short in a 32-bit integer.
    row("a handle past 32 bits", {"/c:123456789012"}, Q_UINT64_C(123456789012));
    row("nothing", {}, 0);
    row("/c", {"/c"}, 0);
    // Zero stands for no owner, whether the number is absent, is zero itself or cannot be read.
    row("/c:", {"/c:"}, 0);
    row("/c:0", {"/c:0"}, 0);
    row("/c:garbage", {"/c:garbage"}, 0);
    // 0x1267 is 4711 in hexadecimal, but the owner is read as decimal only, unlike the preview's
    // host.
    row("hexadecimal", {"/c:0x1267"}, 0);
    row("/c with the handle apart", {"/c", "4711"}, 0);
    // "/a" opens the settings just as "/c" does, yet only "c" takes an owner.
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

QTEST_APPLESS_MAIN(TestStartMode)
#include "tst_startmode.moc"
