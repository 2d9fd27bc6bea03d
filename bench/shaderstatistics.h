#ifndef SHADERSTATISTICS_H
#define SHADERSTATISTICS_H

#include <QString>

// What Mesa's compiler makes of a fragment shader, read from the NIR it
// prints for a linked program when MESA_GLSL=dump is set. Loads of
// constants, variable addressing and phis are left out: they cost nothing
// once the code is generated.
struct ShaderStatistics
{
    bool found = false;
    int instructions = 0;   // as written out, each loop body once
    int loops = 0;          // left after the compiler unrolled what it would
    long perPixel = 0;      // each loop body times its trip count, every branch taken
    long transcendental = 0; // of perPixel: sines, cosines, powers, exponentials, logarithms

    // The statistics of the last fragment shader in Mesa's dump.
    static ShaderStatistics fromDump(const QString &dump);
};

#endif // SHADERSTATISTICS_H
