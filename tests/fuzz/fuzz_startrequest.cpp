// Any command line with any XSCREENSAVER_WINDOW: the first text is the
// variable's value, the rest the arguments. Nothing crashes, a hosted run
// always has a window's text, and a line without an X host's option goes by
// Windows' second-character rule.
#include "app/startmode.h"
#include "fuzzinput.h"

#include <cstdlib>

namespace {

bool hasXHostOption(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString bare = argument.startsWith(QLatin1String("--")) ? argument.mid(2) : argument.mid(1);
        if (argument.startsWith(QLatin1Char('-'))
            && (bare == QLatin1String("root") || bare == QLatin1String("window-id") || bare == QLatin1String("scene")))
            return true;
    }
    return false;
}

StartMode bySecondCharacter(const QStringList &arguments)
{
    if (asksForBySecondCharacter(arguments, 's'))
        return StartMode::Screensaver;
    if (asksForBySecondCharacter(arguments, 'p') && arguments.size() > 2)
        return StartMode::Preview;
    return StartMode::Settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList arguments = fuzzTexts(data, size);
    const QString screensaverWindow = arguments.takeFirst();

    const StartRequest request = startRequestFor(arguments, screensaverWindow);
    if (startModeFor(arguments) != bySecondCharacter(arguments))
        abort();
    if (request.mode == StartMode::Hosted
        && (request.window.isEmpty() || (request.window != screensaverWindow && !arguments.contains(request.window))))
        abort();
    if (!hasXHostOption(arguments)) {
        if (request.mode != bySecondCharacter(arguments))
            abort();
        if (request.mode == StartMode::Preview && request.window != arguments.at(2))
            abort();
    }
    return 0;
}
