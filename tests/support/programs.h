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

// The project's version, as the build has it.
QString version();

// The Debian package cpack makes in the build folder, named as Debian
// names packages (the tests' fixture "debianpackage" makes it).
QString debianPackage();

} // namespace programs

// A file of the source tree, by its path relative to the tree's root.
QString sourcePath(const QString &relativePath);

#endif // PROGRAMS_H
