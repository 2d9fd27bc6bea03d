#include "app/startmode.h"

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

quint64 settingsOwnerFor(const QStringList &arguments)
{
    if (startModeFor(arguments) != StartMode::Settings || arguments.size() < 2)
        return 0;
    const QString &first = arguments.at(1);
    if (first.size() < 4 || first.at(1).toLower() != QLatin1Char('c') || first.at(2) != QLatin1Char(':'))
        return 0;
    return first.mid(3).toULongLong(nullptr, 10);
}
