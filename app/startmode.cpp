#include "app/startmode.h"

#include <QRegularExpression>

namespace {

bool isWhole(const QString &text, const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))).match(text).hasMatch();
}

} // namespace

// Windows takes its switches alone; X hosts add options of their own.
#ifndef Q_OS_WIN
namespace {

// --name or -name, as X programs take their options.
bool isOption(const QString &argument, const char *name)
{
    const QString bare = argument.startsWith(QLatin1String("--")) ? argument.mid(2) : argument.mid(1);
    return argument.startsWith(QLatin1Char('-')) && bare == QLatin1String(name);
}

// Removes every --name from the list, with the value after it when `value`
// is given; false when there was none (an option that needs a value and has
// none is left alone). The last one written counts.
bool takeOption(QStringList &arguments, const char *name, QString *value = nullptr)
{
    const int width = value ? 2 : 1;
    bool found = false;
    for (int i = 1; i + width <= arguments.size();) {
        if (!isOption(arguments.at(i), name)) {
            ++i;
            continue;
        }
        if (value)
            *value = arguments.at(i + 1);
        arguments.erase(arguments.begin() + i, arguments.begin() + i + width);
        found = true;
    }
    return found;
}

} // namespace
#endif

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
    takeOption(rest, "scene", &request.scene);
    if (takeOption(rest, "window-id", &request.window) && !request.window.isEmpty()) {
        request.mode = StartMode::Hosted;
    } else if (takeOption(rest, "root")) {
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
    // The number's parser would also take signs and spaces.
    const QString digits = first.mid(3);
    return isWhole(digits, "[0-9]+") ? digits.toULongLong(nullptr, 10) : 0;
}

hostwindow::Handle hostWindowFor(const QString &text)
{
#ifndef Q_OS_WIN
    if (isWhole(text, "0[xX][0-9a-fA-F]+"))
        return hostwindow::Handle(text.mid(2).toULongLong(nullptr, 16));
#endif
    return isWhole(text, "-?[0-9]+") ? hostwindow::Handle(text.toLongLong(nullptr, 10)) : 0;
}
