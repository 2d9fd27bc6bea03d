#version 130
// Aurora: curtains of polar light over a dark sky with stars, mirrored in
// still water. The version line is there for the unsigned integers of the
// star hash, which compilers refuse in the unversioned language.

uniform float iHeight;
uniform float iTime;
uniform float iWidth;
uniform sampler2D iChannel0;

vec2 iResolution = vec2(iWidth, iHeight);

const vec3 camera = vec3(0.0, 0.0, -6.7);
const vec3 skyBlue = vec3(0.05, 0.1, 0.2) * 0.63;
const vec3 skyViolet = vec3(0.1, 0.05, 0.2) * 0.63;
const vec3 starWarm = vec3(1.0, 0.49, 0.1);
const vec3 starCool = vec3(0.75, 0.9, 1.0);
const vec3 waterDark = vec3(0.2, 0.25, 0.5) * 0.08;
const vec3 waterLight = vec3(0.3, 0.3, 0.5) * 0.7;

// Turns (x, y) by a; applied to (y, z) a positive angle lifts the view,
// applied to (x, z) it swings the view toward +x.
vec2 turn(vec2 v, float a)
{
    float c = cos(a);
    float s = sin(a);
    return vec2(c * v.x + s * v.y, -s * v.x + c * v.y);
}

// turn() for angles within +-0.6, by Taylor series of the cosine and sine
// whose remaining terms there stay below 5e-7.
vec2 turnSmall(vec2 v, float a)
{
    float a2 = a * a;
    float c = 1.0 + a2 * (-1.0 / 2.0 + a2 * (1.0 / 24.0 + a2 * (-1.0 / 720.0)));
    float s = a * (1.0 + a2 * (-1.0 / 6.0 + a2 * (1.0 / 120.0 + a2 * (-1.0 / 5040.0))));
    return vec2(c * v.x + s * v.y, -s * v.x + c * v.y);
}

float tri(float x)
{
    return clamp(abs(fract(x) - 0.5), 0.01, 0.49);
}

vec2 tri2(vec2 p)
{
    return vec2(tri(p.x) + tri(p.y), tri(p.y + tri(p.x)));
}

// Streaky bands: bright only where the summed triangle waves sit near their
// floor. Each octave is warped harder than the last, and the warp turns with
// time at the given speed.
float triNoise2d(vec2 p, float speed)
{
    float z = 1.8;
    float z2 = 2.5;
    float r = 0.0;
    p = turn(p, 0.06 * p.x);
    vec2 b = p;
    for (int i = 0; i < 5; i++) {
        vec2 warp = 0.75 * turn(tri2(1.85 * b), iTime * speed);
        p -= warp / z2;
        b *= 1.3;
        z2 *= 0.45;
        z *= 0.42;
        p *= 1.21 + 0.02 * (r - 1.0);
        r += z * tri(p.x + tri(p.y));
        p = -vec2(0.95534 * p.x + 0.29552 * p.y, -0.29552 * p.x + 0.95534 * p.y);
    }
    return clamp(pow(29.0 * r, -1.3), 0.0, 0.55);
}

// The bands' last turn, each octave against the one before.
const mat2 octaveTurn = mat2(-0.95534, 0.29552, -0.29552, -0.95534);

// The distance from x to the nearest whole number, held within [0.01, 0.49]:
// tri(x) = 0.5 - fold(x), and tri(x + tri(y)) = fold(x - fold(y)). It
// rounds instead of taking fract(), which costs a step more, and the bands
// need no halves added.
float fold(float x)
{
    return clamp(abs(x - roundEven(x)), 0.01, 0.49);
}

// One octave of triNoise2d with its constants gathered: the warp's turn
// comes scaled by 0.75 / z2, b by 1.85, and the stretch 1.21 + 0.02 (r - 1)
// is summed up.
void bandOctave(inout vec2 p, inout float r, vec2 b, mat2 warp, float z)
{
    float fx = fold(b.x);
    p -= warp * vec2(1.0 - (fx + fold(b.y)), fold(b.y - fx));
    p *= 1.19 + 0.02 * r;
    r += z * fold(p.x - fold(p.y));
    p = octaveTurn * p;
}

// min(pow(29 r, -1.3), 0.55) as a polynomial in 1 / sqrt(r), written by
// velmora-shadertables: llvmpipe works a power out as a logarithm and an
// exponential, several times the work. Below 29 r = 1.5 the power exceeds
// 0.55, so r is held there.
// -- brightness begin --
const float kBrightness[6] = float[6](0.0014260453, -0.004832684, 0.010322328, 0.0059655616, -0.00031673993, 1.3288816e-05);
// -- brightness end --

// triNoise2d(p, 0.06) at an aurora layer. The first turn's angle 0.06 p.x
// stays within +-0.6 there, since p.x lies within 6.7 + 3.2 of 0.
float auroraBands(vec2 p, mat2 warp[5])
{
    p = turnSmall(p, 0.06 * p.x);
    vec2 b = p;
    float r = 0.0;
    bandOctave(p, r, 1.85 * b, warp[0], 1.8 * 0.42);
    bandOctave(p, r, 1.85 * 1.3 * b, warp[1], 1.8 * 0.42 * 0.42);
    bandOctave(p, r, 1.85 * 1.3 * 1.3 * b, warp[2], 1.8 * 0.42 * 0.42 * 0.42);
    bandOctave(p, r, 1.85 * 1.3 * 1.3 * 1.3 * b, warp[3], 1.8 * 0.42 * 0.42 * 0.42 * 0.42);
    bandOctave(p, r, 1.85 * 1.3 * 1.3 * 1.3 * 1.3 * b, warp[4], 1.8 * 0.42 * 0.42 * 0.42 * 0.42 * 0.42);
    float v = inversesqrt(max(r, 1.5 / 29.0));
    const float c[6] = kBrightness;
    return min(c[0] + v * (c[1] + v * (c[2] + v * (c[3] + v * (c[4] + v * c[5])))), 0.55);
}

// Fixed per pixel, so the dither below shows as a still grain.
float pixelHash()
{
    return fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 4.1414))) * 43758.5453);
}

// -- star hash begin --
// Two's complement of a whole-numbered float, spelled out so it does not
// rest on how a compiler converts negative integers to unsigned ones.
uint wrapped(float v)
{
    return v < 0.0 ? ~uint(-v - 1.0) : uint(v);
}

// Mixes a cell's coordinates with wrapping 32-bit arithmetic.
uvec3 starBits(vec3 cell)
{
    uvec3 v = uvec3(wrapped(cell.x), wrapped(cell.y), wrapped(cell.z));
    v = uvec3(374761393u * v.x + v.y + v.z, 1103515245u * v.y + v.x + v.z, 668265263u * v.z + v.x + v.y);
    v = uvec3(v.y * (v.z ^ (v.x >> 3u)), v.z * (v.x ^ (v.y >> 3u)), v.x * (v.y ^ (v.z >> 3u)));
    return v ^ (v >> 16u);
}
// -- star hash end --

vec2 starHash(vec3 cell)
{
    return vec2(starBits(cell).xy) / 4294967295.0;
}

vec3 bg(vec3 d)
{
    float w = pow(0.5 + 0.5 * dot(d, normalize(vec3(-0.5, -0.6, 0.9))), 5.0);
    return mix(skyBlue, skyViolet, w);
}

// The 50 layers of aurora(): x is layer i's height, y what one unit of its
// brightness adds to the sum, 0.9 W_i, where W_i is what the running average
// passes on. Written by velmora-shadertables, whose source gives the
// formulas.
// -- layer table begin --
const vec2 kLayers[50] = vec2[50](
    vec2(0.8, 0.02350203),
    vec2(0.802, 0.04700406),
    vec2(0.805278, 0.07819076),
    vec2(0.8093111, 0.105204344),
    vec2(0.8139288, 0.120346665),
    vec2(0.81903654, 0.12164927),
    vec2(0.8245721, 0.116290055),
    vec2(0.8304907, 0.11116693),
    vec2(0.8367584, 0.10626951),
    vec2(0.843348, 0.10158784),
    vec2(0.8502377, 0.09711242),
    vec2(0.85740894, 0.09283416),
    vec2(0.8648461, 0.08874439),
    vec2(0.8725355, 0.08483478),
    vec2(0.8804654, 0.08109741),
    vec2(0.8886253, 0.07752469),
    vec2(0.89700586, 0.07410936),
    vec2(0.9055987, 0.0708445),
    vec2(0.91439617, 0.06772347),
    vec2(0.92339146, 0.06473993),
    vec2(0.93257815, 0.061887834),
    vec2(0.9419505, 0.059161384),
    vec2(0.95150316, 0.056555048),
    vec2(0.9612312, 0.054063533),
    vec2(0.97112983, 0.051681783),
    vec2(0.9811949, 0.049404956),
    vec2(0.99142236, 0.047228437),
    vec2(1.0018084, 0.045147803),
    vec2(1.0123495, 0.04315883),
    vec2(1.0230423, 0.041257475),
    vec2(1.0338836, 0.039439883),
    vec2(1.0448705, 0.037702356),
    vec2(1.056, 0.036041357),
    vec2(1.0672696, 0.034453504),
    vec2(1.0786766, 0.032935537),
    vec2(1.0902187, 0.031484317),
    vec2(1.1018933, 0.030096777),
    vec2(1.1136985, 0.02876985),
    vec2(1.1256319, 0.027500363),
    vec2(1.1376917, 0.026284762),
    vec2(1.1498759, 0.025118629),
    vec2(1.1621825, 0.023995703),
    vec2(1.1746097, 0.022905918),
    vec2(1.1871558, 0.02183148),
    vec2(1.1998193, 0.02073905),
    vec2(1.2125983, 0.019564098),
    vec2(1.2254915, 0.018179607),
    vec2(1.2384974, 0.01633351),
    vec2(1.2516143, 0.013523539),
    vec2(1.2648411, 0.0087469565));
// -- layer table end --

// The layers form a dome: the stretched denominator lets even a horizontal
// ray meet them, and the spacing between samples grows with their index.
// The dither and the running average hide the banding of 50 samples.
// Layer i lies at 0.8 + 0.002 i^1.4 and has the colour
// 0.5 + 0.5 sin((-1.15, 1.5, -0.2) + 0.043 i); the running average
// a = (a + (colour rho, rho)) / 2 enters the sum with the weight
// 2^(-0.065 i - 2.5) smoothstep(0, 5, i), and the sum is scaled by 1.8.
// All of it is linear in each layer's brightness rho, so each layer's share
// comes from kLayers.
vec4 aurora(vec3 d)
{
    float n = pixelHash();
    float c = cos(0.06 * iTime);
    float s = sin(0.06 * iTime);
    // The warp's turn depends on the time alone; each octave's comes scaled
    // by its 0.75 / z2.
    mat2 warp[5];
    warp[0] = 0.75 / 2.5 * mat2(c, -s, s, c);
    for (int k = 1; k < 5; k++)
        warp[k] = warp[k - 1] / 0.45;
    float reach = 1.0 / (2.0 * d.y + 0.4);
    float dither = 0.006 * n;
    vec3 light = vec3(0.0);
    // The table is read by a varying index, which llvmpipe gathers lane by
    // lane: the colour weights' cos and sin of 0.043 i come instead from a
    // turn carried from layer to layer, and the dither's ramp multiplies.
    const vec2 step = vec2(cos(0.043), sin(0.043));
    vec2 turned = vec2(1.0, 0.0);
    for (int i = 0; i < 50; i++) {
        vec2 layer = kLayers[i];
        float t = clamp(float(i) * (1.0 / 15.0), 0.0, 1.0);
        float l = layer.x * reach - dither * (t * t * (3.0 - 2.0 * t));
        vec3 q = camera + l * d;
        light += auroraBands(q.zx, warp) * layer.y * vec3(1.0, turned);
        turned = vec2(turned.x * step.x - turned.y * step.y, turned.y * step.x + turned.x * step.y);
    }
    // The colours' sin(phase + 0.043 i), by the angle-sum rule.
    const vec3 phase = vec3(-1.15, 1.5, -0.2);
    vec4 sum = vec4(light.x + sin(phase) * light.y + cos(phase) * light.z, 2.0 * light.x);
    return sum * clamp(15.0 * d.y + 0.4, 0.0, 1.0);
}

// The grid is cut in directions and scales with the width, so stars keep
// about the same size in pixels at every window size.
vec3 stars(vec3 d)
{
    vec3 c = vec3(0.0);
    for (int i = 0; i < 4; i++) {
        vec3 q = d * 0.15 * iResolution.x;
        vec3 cell = floor(q);
        q -= cell + 0.5;
        vec2 h = starHash(cell);
        float threshold = 0.0005 + 0.001 * float(i * i);
        float brightness = h.x <= threshold ? 1.0 - smoothstep(0.0, 0.6, length(q)) : 0.0;
        c += brightness * (0.9 + 0.1 * mix(starWarm, starCool, h.y));
        d *= 1.3;
    }
    return 0.8 * c * c;
}

// The sky along d, with the aurora's light and the stars there.
vec3 sky(vec3 d, float fade, vec4 aurora, vec3 starLight)
{
    vec4 light = smoothstep(0.0, 1.5, aurora) * fade;
    return (bg(d) * fade + starLight) * (1.0 - light.a) + light.rgb;
}

// The water whose mirrored ray is m, with the aurora's light and the stars
// along m.
vec3 water(vec3 m, float fade, vec4 aurora, vec3 starLight)
{
    vec3 colour = bg(m) * fade * 0.6 + 0.1 * starLight;
    vec4 light = smoothstep(0.0, 2.5, aurora);
    colour = colour * (1.0 - light.a) + light.rgb;
    // A ray right at the horizon never reaches the plane; it takes the point
    // of a ray 0.0001 below it, 5000 units out, like its neighbours do.
    vec3 surface = camera + 0.5 / max(m.y, 0.0001) * m;
    float ripple = triNoise2d(vec2(0.5 * surface.x, 0.7 * surface.z), 0.0);
    return colour + mix(waterDark, waterLight, 0.4 * ripple);
}

void main()
{
    float aspect = iResolution.x / iResolution.y;
    vec2 p = gl_FragCoord.xy / iResolution - 0.5;
    p.x *= aspect;
    vec3 d = normalize(vec3(p, 1.3));
    d.yz = turn(d.yz, 0.1);
    d.xz = turn(d.xz, -0.1 * aspect + 0.2 * sin(0.05 * iTime));

    float fade = 0.9 + 0.1 * smoothstep(0.0, 0.01, abs(d.y));
    // The water mirrors the sky, so one ray serves both: the aurora's layers
    // and the stars are worked out once a pixel, where llvmpipe would work
    // through both sides of a branch for every block of pixels.
    vec3 m = vec3(d.x, abs(d.y), d.z);
    vec4 light = aurora(m);
    vec3 starLight = stars(m);
    vec3 colour = d.y > 0.0 ? sky(m, fade, light, starLight) : water(m, fade, light, starLight);
    gl_FragColor = vec4(colour, 1.0);
}
