#ifndef TESTSCENES_H
#define TESTSCENES_H

// Scene modes past the program's table (render/scenetable.h) that tests
// use. Mode m is the bundle's ":/fragment<m + 1>.glsl".

// Modes 3 to 5 are the scenes' reference shaders (a scene's mode plus 3),
// in a bundle of their own that only the reference test and the benchmark
// link.

// No bundle the program or these tests link holds its shader, so it never
// builds.
constexpr int missingSceneMode = 5;
// tests/testscenes.qrc: a shader that fails to compile with a non-ASCII log.
constexpr int failingSceneMode = 7;
// tests/testscenes.qrc: a shader that declares nothing but iTime and writes
// it as whole milliseconds, one byte per channel.
constexpr int clockSceneMode = 8;

#endif // TESTSCENES_H
