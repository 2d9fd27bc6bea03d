#ifndef PROGRAMS_H
#define PROGRAMS_H

#include <QString>

// Where the build put the programs the tests run, and the source tree it
// built them from. The build tells this file alone (tests/CMakeLists.txt),
// so a test binary finds them however it is started.
namespace programs {

QString velmora();      // the screensaver itself
QString testHost();     // velmora-testhost, the preview's host window
QString texturesTool(); // velmora-textures
QString iconTool();     // velmora-icon
QString shaderTablesTool(); // velmora-shadertables
QString settingsProbe(); // velmora-settingsprobe, the settings steps alone
QString waylandPointer(); // velmora-waylandpointer; empty where the build has no wlroots protocols

// The Windows side, run under Wine.
QString windowsProgram();  // Velmora7.scr, from the windows preset's build
QString windowsPackage();  // Velmora7-<version>-win64.zip beside it
QString windowsInstaller(); // Velmora7-<version>-win64.msi beside it
QString winTool();         // velmora-wintool.exe: a host window, the clipboard
QString hostWindowCheck(); // velmora-hostwindowcheck.exe
QString displayPowerCheck(); // velmora-displaypowercheck.exe, from the Windows program's build

// The version the build gives the program, from its project.
QString version();

// The Debian package cpack makes in the build folder, named as Debian
// names packages (the tests' fixture "debianpackage" makes it).
QString debianPackage();

} // namespace programs

// A file of the source tree, by its path relative to the tree's root.
QString sourcePath(const QString &relativePath);

#endif // PROGRAMS_H
