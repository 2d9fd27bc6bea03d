// velmora-frame: renders one frame of a scene to a PNG file.
#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Splits on "x" in either case, so "1280X720" gives 1280 by 720, while "1280" or "1x2x3" gives the
// invalid QSize() that main() tests for.
QSize parseSize(const QString &text)
{
    const QStringList parts = text.toLower().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return QSize();
    // toInt() yields 0 for text that is no number, so "ax720" becomes 0 by 720 and fails the range
    // test below.
    const QSize size(parts[0].toInt(), parts[1].toInt());
    return size.width() > 0 && size.height() > 0 && size.width() <= 16384 && size.height() <= 16384 ? size : QSize();
}

// Returns the exit status, so that main() can report and leave in one statement; stdout stays free
// for --list.
int fail(const QString &message)
{
    QTextStream(stderr) << "velmora-frame: " << message << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs its platform plugin from here on, even for --list or --help.
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders one frame of a Velmora7 scene to a PNG file."));
    parser.addHelpOption();
    QStringList names;
    // A name's index is its mode, which --list relies on for its order; the last mode is the
    // default scene.
    for (int mode = 0; mode < sceneCount; ++mode)
        names << sceneName(mode);
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Prints the scenes' names in mode order."));
    const QCommandLineOption scene(QStringLiteral("scene"), names.join(QStringLiteral(", ")) + QLatin1Char('.'), QStringLiteral("name"),
                                   names.last());
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Frame size, WIDTHxHEIGHT."), QStringLiteral("size"), QStringLiteral("1280x720"));
    const QCommandLineOption time(QStringLiteral("time"), QStringLiteral("Scene time since the start, half a second a unit."), QStringLiteral("t"), QStringLiteral("0"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file"));
    parser.addOptions({list, scene, size, time, out});
    parser.process(application);
    // Handled ahead of the checks, so --list works without --out.
    if (parser.isSet(list)) {
        QTextStream(stdout) << names.join(QLatin1Char('\n')) << '\n';
        return 0;
    }

    const int mode = sceneModeNamed(parser.value(scene));
    const QSize frameSize = parseSize(parser.value(size));
    bool timeOk = false;
    const double t = parser.value(time).toDouble(&timeOk);
    if (mode < 0)
        return fail(QStringLiteral("unknown scene \"%1\"").arg(parser.value(scene)));
    if (!frameSize.isValid())
        return fail(QStringLiteral("size must be WIDTHxHEIGHT, as in 1280x720"));
    // The clock never runs backwards; 1e9 units are 63 years of running.
    if (!timeOk || !(t >= 0 && t <= 1e9))
        return fail(QStringLiteral("time must be a number from 0 to 1e9"));
    if (!parser.isSet(out))
        return fail(QStringLiteral("--out FILE.png is required"));

    // Built only once all arguments have passed, so a mistyped option never costs a scene build.
    QvOffscreenScene renderer(mode);
    if (!renderer.isBuilt())
        return fail(QStringLiteral("the scene did not build:\n") + renderer.log());
    // The format is given explicitly, so the file holds PNG data whatever its suffix.
    if (!renderer.render(frameSize, t).save(parser.value(out), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(parser.value(out)));
    return 0;
}
