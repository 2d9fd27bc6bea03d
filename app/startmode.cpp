#include "app/startmode.h"

namespace {

// --name or -name, as X programs take their options.
bool isOption(const QString &argument, const char *name)
{
    const QString bare = argument.startsWith(QLatin1String("--")) ? argument.mid(2) : argument.mid(1);
    return argument.startsWith(QLatin1Char('-')) && bare == QLatin1String(name);
}

// Removes the option and its value from the list; false without the option
// or a value after it. The last one written counts.
bool takeOption(QStringList &arguments, const char *name, QString &value)
{
    bool found = false;
    for (int i = 1; i + 1 < arguments.size();) {
        if (isOption(arguments.at(i), name)) {
            value = arguments.at(i + 1);
            arguments.removeAt(i);
            arguments.removeAt(i);
            found = true;
        } else {
            ++i;
        }
    }
    return found;
}

bool takeFlag(QStringList &arguments, const char *name)
{
    bool found = false;
    for (int i = 1; i < arguments.size();) {
        if (isOption(arguments.at(i), name)) {
            arguments.removeAt(i);
            found = true;
        } else {
            ++i;
        }
    }
    return found;
}

} // namespace

StartMode startModeFor(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).size() < 2)
        return StartMode::Settings;
    switch (arguments.at(1).at(1).toLower().toLatin1()) {
    case 'p':
        // The preview needs the host's handle after the switch.
        return arguments.size() > 2 ? StartMode::Preview : StartMode::Settings;
    case 's':
        return StartMode::Screensaver;
    default:
        return StartMode::Settings;
    }
}

StartRequest startRequestFor(const QStringList &arguments, const QString &screensaverWindow)
{
    StartRequest request;
#ifdef Q_OS_WIN
    Q_UNUSED(screensaverWindow)
    request.mode = startModeFor(arguments);
    if (request.mode == StartMode::Preview)
        request.window = arguments.value(2);
#else
    QStringList rest = arguments;
    takeOption(rest, "scene", request.scene);
    if (takeOption(rest, "window-id", request.window)) {
        request.mode = StartMode::Hosted;
    } else if (takeFlag(rest, "root")) {
        request.window = screensaverWindow;
        request.mode = screensaverWindow.isEmpty() ? StartMode::Screensaver : StartMode::Hosted;
    } else {
        request.mode = startModeFor(rest);
        if (request.mode == StartMode::Preview)
            request.window = rest.value(2);
    }
#endif
    return request;
}

quint64 settingsOwnerFor(const QStringList &arguments)
{
    if (startModeFor(arguments) != StartMode::Settings || arguments.size() < 2)
        return 0;
    const QString &first = arguments.at(1);
    if (first.size() < 4 || first.at(1).toLower() != QLatin1Char('c') || first.at(2) != QLatin1Char(':'))
        return 0;
    return first.mid(3).toULongLong(nullptr, 10);
}
