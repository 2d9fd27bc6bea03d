#ifndef TESTSCENES_H
#define TESTSCENES_H

// Scene modes past the program's table (render/scenetable.h) that tests
// use. Mode m is the bundle's ":/fragment<m + 1>.glsl".

// No bundle holds its shader, so it never builds.
constexpr int missingSceneMode = 5;
// tests/testscenes.qrc: a shader that fails to compile with a non-ASCII log.
constexpr int failingSceneMode = 7;
// tests/testscenes.qrc: a shader that declares nothing but iTime and writes
// it as whole milliseconds, one byte per channel.
constexpr int clockSceneMode = 8;

#endif // TESTSCENES_H
