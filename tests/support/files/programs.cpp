/*
 * Turns the paths and the version that the build passes in as macros into strings. Nothing here
 * checks that a file exists.
 */
#include "support/files/programs.h"

namespace programs {

// QStringLiteral needs a string literal at compile time, so each macro must expand to a quoted
// string, and a changed path takes effect only after a rebuild.
QString velmora()
{
    return QStringLiteral(VELMORA_PROGRAM);
}

QString testHost()
{
    return QStringLiteral(VELMORA_TESTHOST_PROGRAM);
}

QString texturesTool()
{
    return QStringLiteral(VELMORA_TEXTURES_PROGRAM);
}

QString iconTool()
{
    return QStringLiteral(VELMORA_ICON_PROGRAM);
}

QString shaderTablesTool()
{
    return QStringLiteral(VELMORA_SHADERTABLES_PROGRAM);
}

QString settingsProbe()
{
    return QStringLiteral(VELMORA_SETTINGSPROBE_PROGRAM);
}

QString waylandPointer()
{
    return QStringLiteral(VELMORA_WAYLANDPOINTER_PROGRAM);
}

QString windowsProgram()
{
    return QStringLiteral(VELMORA_WINDOWS_PROGRAM);
}

QString windowsPackage()
{
    return QStringLiteral(VELMORA_WINDOWS_PACKAGE);
}

QString windowsInstaller()
{
    return QStringLiteral(VELMORA_WINDOWS_INSTALLER);
}

QString winTool()
{
    return QStringLiteral(VELMORA_WINTOOL_PROGRAM);
}

QString hostWindowCheck()
{
    return QStringLiteral(VELMORA_HOSTWINDOWCHECK_PROGRAM);
}

QString displayPowerCheck()
{
    return QStringLiteral(VELMORA_DISPLAYPOWERCHECK_PROGRAM);
}

QString version()
{
    return QStringLiteral(VELMORA_VERSION);
}

// With version 1.2.3 the name ends in "/velmora7_1.2.3_amd64.deb". The name and architecture are
// fixed here, so they must match what the packaging produces.
QString debianPackage()
{
    return QStringLiteral(VELMORA_BUILD_FOLDER "/velmora7_") + version() + QStringLiteral("_amd64.deb");
}

} // namespace programs

QString sourcePath(const QString &relativePath)
{
    return QStringLiteral(VELMORA_SOURCE_FOLDER "/") + relativePath;
}
