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

// The layers form a dome: the stretched denominator lets even a horizontal
// ray meet them, and the spacing between samples grows with their index.
// The dither and the running average hide the banding of 50 samples.
vec4 aurora(vec3 d)
{
    float n = pixelHash();
    vec4 a = vec4(0.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 50; i++) {
        float fi = float(i);
        float h = 0.8 + 0.002 * pow(fi, 1.4);
        float l = h / (2.0 * d.y + 0.4) - 0.006 * n * smoothstep(0.0, 15.0, fi);
        vec3 q = camera + l * d;
        float rho = triNoise2d(q.zx, 0.06);
        vec3 colour = 0.5 + 0.5 * sin(vec3(-1.15, 1.5, -0.2) + 0.043 * fi);
        a = (a + vec4(colour * rho, rho)) * 0.5;
        sum += a * exp2(-0.065 * fi - 2.5) * smoothstep(0.0, 5.0, fi);
    }
    return 1.8 * sum * clamp(15.0 * d.y + 0.4, 0.0, 1.0);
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

vec3 sky(vec3 d, float fade)
{
    vec4 light = smoothstep(0.0, 1.5, aurora(d)) * fade;
    return (bg(d) * fade + stars(d)) * (1.0 - light.a) + light.rgb;
}

vec3 water(vec3 d, float fade)
{
    vec3 m = vec3(d.x, abs(d.y), d.z);
    vec3 colour = bg(m) * fade * 0.6 + 0.1 * stars(m);
    vec4 light = smoothstep(0.0, 2.5, aurora(m));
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
    vec3 colour = d.y > 0.0 ? sky(d, fade) : water(d, fade);
    gl_FragColor = vec4(colour, 1.0);
}
