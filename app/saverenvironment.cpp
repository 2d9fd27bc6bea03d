#include "app/saverenvironment.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

void prepareSaverEnvironment()
{
    // The folder logind keeps for the user, which the session named; where
    // there is none Qt says so and goes without, creating nothing.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", "/run/user/" + QByteArray::number(quint64(::getuid())));
    // Without an address libdbus would launch a bus of its own; a saver
    // needs none.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Mesa would keep the compiled shaders in the user's cache folder, as Qt
    // would its own (see applyApplicationSettings).
    if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}
