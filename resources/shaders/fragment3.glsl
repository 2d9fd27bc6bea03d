uniform float iHeight;
uniform float iTime;
uniform float iWidth;
// Over the last stretch of its period the sea fades into the one the next
// period starts with, which iFadeTime shows, by the weight iFade.
uniform float iFadeTime;
uniform float iFade;

vec2 iResolution = vec2(iWidth, iHeight);

// Open sea at sunset: a camera gliding just above the waves toward a sun
// that stands low over the horizon, under a thin streaming cloud layer.

const float kSensorWidth = 0.036;
const float kFocalLength = 0.018;
const float kCameraHeight = 1.0;
const float kCameraSpeed = 0.1;
const float kCameraShakeAmp = 0.002;
const float kCameraRollNoiseAmp = 0.2;
const vec2 kWind = vec2(0.0, 1.0);
const float kOceanScale = 10.0;
const float kCloudHeight = 100.0;

const float kPi = 3.14159265358979;
const float kGravity = 9.80665;
const float kNormalStep = 0.001;
// The middle of the sun-height range -0.1 + 0.3 m (m = 0.5).
const float kSunHeight = 0.05;

const vec3 kSkyColor = vec3(0.094, 0.2266, 0.3711);
const vec3 kSunTint = vec3(0.988, 0.6953, 0.3805);
const vec3 kDeepWater = vec3(0.0, 0.2648, 0.4421);

vec3 sunDir = normalize(vec3(0.0, kSunHeight, -1.0));

// The periods whose seas and skies a frame shows: during a fade the next
// one's as well. The second is a loop's second turn rather than a branch:
// llvmpipe works through both sides of a branch for every block of pixels,
// taken or not, but leaves a loop once no pixel of the block needs more.
int PeriodsShown()
{
    return iFade > 0.0 ? 2 : 1;
}

float PeriodTime(int period)
{
    return period == 0 ? iTime : iFadeTime;
}

vec3 CameraAt(float time)
{
    return vec3(0.0, kCameraHeight, -kCameraSpeed * time);
}

float Hash(vec2 p)
{
    return fract(sin(dot(p, vec2(12.9898, 4.1414))) * 43758.5453);
}

float Hash(vec3 p)
{
    return fract(sin(dot(p, vec3(12.9898, 4.1414, 5.87924))) * 43758.5453);
}

// Trilinear value noise; the Hermite curve reshapes the value, not the weights.
float Noise(vec3 p)
{
    vec3 i = floor(p);
    vec3 f = p - i;
    float v = mix(mix(mix(Hash(i), Hash(i + vec3(1.0, 0.0, 0.0)), f.x),
                      mix(Hash(i + vec3(0.0, 1.0, 0.0)), Hash(i + vec3(1.0, 1.0, 0.0)), f.x), f.y),
                  mix(mix(Hash(i + vec3(0.0, 0.0, 1.0)), Hash(i + vec3(1.0, 0.0, 1.0)), f.x),
                      mix(Hash(i + vec3(0.0, 1.0, 1.0)), Hash(i + vec3(1.0, 1.0, 1.0)), f.x), f.y), f.z);
    return v * v * (3.0 - 2.0 * v);
}

// Four octaves, each shifted so that their lattices do not line up.
float SmoothNoise(vec3 p)
{
    float sum = 0.0;
    float amplitude = 0.5;
    float scale = 1.0;
    for (int i = 0; i < 4; ++i) {
        sum += amplitude * Noise(scale * p - 11.7179 * float(i));
        amplitude *= 0.5;
        scale *= 2.0;
    }
    return sum;
}

// The hashes of the 3 x 3 x 3 lattice points from a cell's lowest corner
// on: rows along x, named by their y and z offsets.
struct Block
{
    vec3 r00, r10, r20, r01, r11, r21, r02, r12, r22;
};

vec3 HashRow(vec3 start)
{
    return vec3(Hash(start), Hash(start + vec3(1.0, 0.0, 0.0)), Hash(start + vec3(2.0, 0.0, 0.0)));
}

Block HashBlock(vec3 start)
{
    return Block(HashRow(start), HashRow(start + vec3(0.0, 1.0, 0.0)), HashRow(start + vec3(0.0, 2.0, 0.0)),
                 HashRow(start + vec3(0.0, 0.0, 1.0)), HashRow(start + vec3(0.0, 1.0, 1.0)),
                 HashRow(start + vec3(0.0, 2.0, 1.0)), HashRow(start + vec3(0.0, 0.0, 2.0)),
                 HashRow(start + vec3(0.0, 1.0, 2.0)), HashRow(start + vec3(0.0, 2.0, 2.0)));
}

// Noise(p) for a p in the block's first cell or in the next cell up along
// any of the axes: the same corner hashes, picked from the block instead of
// hashed again.
float BlockNoise(vec3 p, vec3 start, Block b)
{
    vec3 i = floor(p);
    vec3 f = p - i;
    bvec3 up = greaterThan(i, start);
    vec2 x00 = up.x ? b.r00.yz : b.r00.xy;
    vec2 x10 = up.x ? b.r10.yz : b.r10.xy;
    vec2 x20 = up.x ? b.r20.yz : b.r20.xy;
    vec2 x01 = up.x ? b.r01.yz : b.r01.xy;
    vec2 x11 = up.x ? b.r11.yz : b.r11.xy;
    vec2 x21 = up.x ? b.r21.yz : b.r21.xy;
    vec2 x02 = up.x ? b.r02.yz : b.r02.xy;
    vec2 x12 = up.x ? b.r12.yz : b.r12.xy;
    vec2 x22 = up.x ? b.r22.yz : b.r22.xy;
    vec2 y00 = up.y ? x10 : x00;
    vec2 y10 = up.y ? x20 : x10;
    vec2 y01 = up.y ? x11 : x01;
    vec2 y11 = up.y ? x21 : x11;
    vec2 y02 = up.y ? x12 : x02;
    vec2 y12 = up.y ? x22 : x12;
    vec2 c00 = up.z ? y01 : y00;
    vec2 c10 = up.z ? y11 : y10;
    vec2 c01 = up.z ? y02 : y01;
    vec2 c11 = up.z ? y12 : y11;
    float v = mix(mix(mix(c00.x, c00.y, f.x), mix(c10.x, c10.y, f.x), f.y),
                  mix(mix(c01.x, c01.y, f.x), mix(c11.x, c11.y, f.x), f.y), f.z);
    return v * v * (3.0 - 2.0 * v);
}

// Sum of 31 deep-water waves, each stepped back once by its own horizontal
// displacement so that crests sharpen and troughs widen, at the four points
// p + (e, 0), p - (e, 0), p + (0, e) and p - (0, e). A wave's direction,
// length, amplitude and phase offset depend on nothing but the wave, so the
// four points share them.
vec4 WaveHeights(vec2 p, float e, float time)
{
    vec2 points[4];
    points[0] = p + vec2(e, 0.0);
    points[1] = p - vec2(e, 0.0);
    points[2] = p + vec2(0.0, e);
    points[3] = p - vec2(0.0, e);
    // The last two points share p.x, and with it the speed's wobble.
    vec3 wobble = 0.01 * sin(vec3(points[0].x, points[1].x, points[2].x));
    float windAngle = atan(kWind.y, kWind.x);
    float windScale = dot(kWind, kWind) / kGravity;
    vec4 height = vec4(0.0);
    // The first wave's amplitude, e^-121.6 / 0.39, lies below the smallest
    // float: it is exactly 0, and the wave adds nothing.
    for (int i = 2; i <= 31; ++i) {
        float n = float(i);
        float angle = windAngle + asin(2.0 * Hash(vec2(0.141 * n, 0.1981)) - 1.0);
        float kLength = 2.0 * kPi * n / kOceanScale;
        vec2 k = kLength * vec2(cos(angle), sin(angle));
        float amplitude = exp(-0.5 / (kLength * kLength * windScale * windScale)) / (kLength * kLength);
        float phaseOffset = 2.0 * kPi * Hash(vec2(0.6814 * n, 0.7315));
        vec4 phase = (phaseOffset - sqrt(kGravity * kLength + wobble) * time).xyzz;
        for (int j = 0; j < 4; ++j) {
            vec2 q = points[j] - amplitude * k * cos(dot(k, points[j]) + phase[j]);
            height[j] += amplitude * sin(dot(k, q) + phase[j]);
        }
    }
    return height;
}

// Sky gradient toward the sun plus the sun disc, whose outline shimmers
// most strongly at the horizon.
vec3 BGColor(vec3 dir)
{
    float c = dot(dir, sunDir);
    vec3 color = mix(kSkyColor, kSunTint, c * c * smoothstep(-0.1, 0.1, sunDir.y));
    float wave = sin(312.47 * dir.y + iTime);
    if (iFade > 0.0)
        wave = mix(wave, sin(312.47 * dir.y + iFadeTime), iFade);
    vec3 shimmered = dir;
    shimmered.x += 0.01 * wave * exp(-40.0 * dir.y);
    return color + smoothstep(0.995, 1.0, dot(normalize(shimmered), sunDir));
}

// Sea seen along dir: the waves tilt the normal but do not move the hit
// point on the flat plane, whose distance is also the haze distance.
//
// In a fade the two seas' heights are weighted by the cosine and sine of
// the same angle: the squares add up to one, so the blend of two unrelated
// seas is as rough as either, where a plain mix would calm the water.
vec3 SeaColor(vec3 dir, out float hazeDistance)
{
    hazeDistance = kCameraHeight / -dir.y;
    // The step grows with the distance, which filters out small far waves.
    float e = kNormalStep * 20.0 * hazeDistance;
    float angle = radians(90.0) * iFade;
    vec4 h = vec4(0.0);
    for (int period = 0; period < PeriodsShown(); ++period) {
        float time = PeriodTime(period);
        vec2 at = (CameraAt(time) + hazeDistance * dir).xz;
        h += (period == 0 ? cos(angle) : sin(angle)) * WaveHeights(at, e, time);
    }
    vec3 normal = normalize(vec3(-(h.x - h.y), 2.0 * e, -(h.z - h.w)));
    vec3 reflected = reflect(dir, normal);
    reflected.y = abs(reflected.y);
    // Schlick's Fresnel with f0 = 0.5; the power is spelled out because
    // pow() is undefined for a base that rounding pushes below zero.
    float m = 1.0 - dot(reflected, normal);
    float fresnel = 0.5 + 0.5 * m * m * m * m * m;
    return kDeepWater * -dir.y + BGColor(reflected) * fresnel;
}

// Marches 16 unit steps into the cloud layer above y = kCloudHeight from the
// sky's colour along dir, the background; each sample pulls the colour a
// little toward 2.0, lightening the sky.
//
// The coverage, SmoothNoise(0.01 p), moves by at most 0.01 * 2^k cells a
// step in its octave k, so over the 16 steps of octaves 0 to 2, and over
// each half of the march in octave 3, it moves less than one cell: it stays
// in its first cell or passes into the next one along the ray in each axis.
// The corners of those cells form a 3 x 3 x 3 block, hashed once instead of
// eight hashes a step. (Rounding lengthens a step only by half the spacing
// of floats at p; where that reaches 1, beyond 2^23 units, the haze has
// long replaced the clouds.)
vec3 RayMarchCloud(vec3 origin, vec3 dir, float time, vec3 background, out float hazeDistance)
{
    hazeDistance = (kCloudHeight - kCameraHeight) / dir.y;
    vec3 p = origin + dir * ((kCloudHeight - origin.y) / dir.y);
    vec3 color = background;
    vec3 back = vec3(lessThan(dir, vec3(0.0)));
    vec3 first = 0.01 * (p + dir);
    vec3 start0 = floor(first) - back;
    vec3 start1 = floor(2.0 * first - 11.7179) - back;
    vec3 start2 = floor(4.0 * first - 11.7179 * 2.0) - back;
    Block block0 = HashBlock(start0);
    Block block1 = HashBlock(start1);
    Block block2 = HashBlock(start2);
    for (int part = 0; part < 2; ++part) {
        vec3 start3 = floor(8.0 * (0.01 * (p + dir)) - 11.7179 * 3.0) - back;
        Block block3 = HashBlock(start3);
        for (int i = 0; i < 8; ++i) {
            p += dir;
            vec3 c = 0.01 * p;
            float coverage = 0.5 * BlockNoise(c, start0, block0);
            coverage += 0.25 * BlockNoise(2.0 * c - 11.7179, start1, block1);
            coverage += 0.125 * BlockNoise(4.0 * c - 11.7179 * 2.0, start2, block2);
            coverage += 0.0625 * BlockNoise(8.0 * c - 11.7179 * 3.0, start3, block3);
            float density = SmoothNoise(vec3(0.05 * p.x, (0.001 - 0.001 * time) * p.y, 0.1 * p.z - 0.2 * time))
                          * coverage;
            color += density * (0.02 - 0.01 * color);
        }
    }
    return color;
}

vec3 SceneColor(vec3 dir)
{
    vec3 background = BGColor(dir);
    // Both halves tend to the background as dir.y approaches 0, and below
    // this slope the haze already makes them equal to it in float precision;
    // a ray parallel to the sea would otherwise meet neither plane.
    if (abs(dir.y) < 1e-6)
        return background;
    float hazeDistance;
    vec3 color = vec3(0.0);
    if (dir.y < 0.0) {
        color = SeaColor(dir, hazeDistance);
    } else {
        for (int period = 0; period < PeriodsShown(); ++period) {
            float time = PeriodTime(period);
            vec3 clouds = RayMarchCloud(CameraAt(time), dir, time, background, hazeDistance);
            color = period == 0 ? clouds : mix(color, clouds, iFade);
        }
    }
    return mix(color, background, 1.0 - exp(-0.0001 * hazeDistance));
}

void main()
{
    vec2 uv = 2.0 * gl_FragCoord.xy / iResolution - 1.0;
    float aspect = iResolution.y / iResolution.x;

    // A fresh shake every frame and a slow roll. Right and up are not
    // renormalised: they keep the up hint's length, under 0.5% over one, so
    // the roll also widens the view by that little. A fade turns the roll
    // into the next period's, so the horizon never doubles.
    vec3 forward = normalize(vec3(kCameraShakeAmp * (Hash(vec2(iTime, 0.0)) - 0.5),
                                  kCameraShakeAmp * (Hash(vec2(iTime, 0.1)) - 0.5),
                                  -1.0));
    float roll = 0.0;
    for (int period = 0; period < PeriodsShown(); ++period) {
        float next = SmoothNoise(vec3(0.2 * PeriodTime(period), 0.0, 0.0));
        roll = period == 0 ? next : mix(roll, next, iFade);
    }
    vec3 upHint = vec3(kCameraRollNoiseAmp * (roll - 0.5), 1.0, 0.0);
    vec3 right = cross(forward, upHint);
    vec3 up = cross(right, forward);

    float halfSensor = 0.5 * kSensorWidth;
    vec3 dir = normalize(kFocalLength * forward + halfSensor * uv.x * right + halfSensor * aspect * uv.y * up);

    gl_FragColor = vec4(smoothstep(0.3, 0.8, SceneColor(dir)), 1.0);
}
