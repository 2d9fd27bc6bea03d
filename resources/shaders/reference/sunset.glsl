uniform float iHeight;
uniform float iTime;
uniform float iWidth;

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

// Sum of 31 deep-water waves, each stepped back once by its own horizontal
// displacement so that crests sharpen and troughs widen.
float WaveHeight(vec2 p)
{
    float windAngle = atan(kWind.y, kWind.x);
    float windScale = dot(kWind, kWind) / kGravity;
    float height = 0.0;
    for (int i = 1; i <= 31; ++i) {
        float n = float(i);
        float angle = windAngle + asin(2.0 * Hash(vec2(0.141 * n, 0.1981)) - 1.0);
        float kLength = 2.0 * kPi * n / kOceanScale;
        vec2 k = kLength * vec2(cos(angle), sin(angle));
        float amplitude = exp(-0.5 / (kLength * kLength * windScale * windScale)) / (kLength * kLength);
        float omega = sqrt(kGravity * kLength + 0.01 * sin(p.x));
        float phase = 2.0 * kPi * Hash(vec2(0.6814 * n, 0.7315)) - omega * iTime;
        vec2 q = p - amplitude * k * cos(dot(k, p) + phase);
        height += amplitude * sin(dot(k, q) + phase);
    }
    return height;
}

// Sky gradient toward the sun plus the sun disc, whose outline shimmers
// most strongly at the horizon.
vec3 BGColor(vec3 dir)
{
    float c = dot(dir, sunDir);
    vec3 color = mix(kSkyColor, kSunTint, c * c * smoothstep(-0.1, 0.1, sunDir.y));
    vec3 shimmered = dir;
    shimmered.x += 0.01 * sin(312.47 * dir.y + iTime) * exp(-40.0 * dir.y);
    return color + smoothstep(0.995, 1.0, dot(normalize(shimmered), sunDir));
}

// Sea seen along dir: the waves tilt the normal but do not move the hit
// point on the flat plane, whose distance is also the haze distance.
vec3 SeaColor(vec3 origin, vec3 dir, out float hazeDistance)
{
    hazeDistance = origin.y / -dir.y;
    vec2 p = (origin + hazeDistance * dir).xz;
    // The step grows with the distance, which filters out small far waves.
    float e = kNormalStep * 20.0 * hazeDistance;
    vec3 normal = normalize(vec3(-(WaveHeight(p + vec2(e, 0.0)) - WaveHeight(p - vec2(e, 0.0))),
                                 2.0 * e,
                                 -(WaveHeight(p + vec2(0.0, e)) - WaveHeight(p - vec2(0.0, e)))));
    vec3 reflected = reflect(dir, normal);
    reflected.y = abs(reflected.y);
    // Schlick's Fresnel with f0 = 0.5; the power is spelled out because
    // pow() is undefined for a base that rounding pushes below zero.
    float m = 1.0 - dot(reflected, normal);
    float fresnel = 0.5 + 0.5 * m * m * m * m * m;
    return kDeepWater * -dir.y + BGColor(reflected) * fresnel;
}

// Marches 16 unit steps into the cloud layer above y = kCloudHeight; each
// sample pulls the colour a little toward 2.0, lightening the sky.
vec3 RayMarchCloud(vec3 origin, vec3 dir, out float hazeDistance)
{
    hazeDistance = (kCloudHeight - kCameraHeight) / dir.y;
    vec3 p = origin + dir * ((kCloudHeight - origin.y) / dir.y);
    vec3 color = BGColor(dir);
    for (int i = 0; i < 16; ++i) {
        p += dir;
        float density = SmoothNoise(vec3(0.05 * p.x, (0.001 - 0.001 * iTime) * p.y, 0.1 * p.z - 0.2 * iTime))
                      * SmoothNoise(0.01 * p);
        color += density * (0.02 - 0.01 * color);
    }
    return color;
}

vec3 SceneColor(vec3 origin, vec3 dir)
{
    vec3 background = BGColor(dir);
    // Both halves tend to the background as dir.y approaches 0, and below
    // this slope the haze already makes them equal to it in float precision;
    // a ray parallel to the sea would otherwise meet neither plane.
    if (abs(dir.y) < 1e-6)
        return background;
    float hazeDistance;
    vec3 color = dir.y < 0.0 ? SeaColor(origin, dir, hazeDistance) : RayMarchCloud(origin, dir, hazeDistance);
    return mix(color, background, 1.0 - exp(-0.0001 * hazeDistance));
}

void main()
{
    vec2 uv = 2.0 * gl_FragCoord.xy / iResolution - 1.0;
    float aspect = iResolution.y / iResolution.x;

    // A fresh shake every frame and a slow roll. Right and up are not
    // renormalised: they keep the up hint's length, under 0.5% over one, so
    // the roll also widens the view by that little.
    vec3 origin = vec3(0.0, kCameraHeight, -kCameraSpeed * iTime);
    vec3 forward = normalize(vec3(kCameraShakeAmp * (Hash(vec2(iTime, 0.0)) - 0.5),
                                  kCameraShakeAmp * (Hash(vec2(iTime, 0.1)) - 0.5),
                                  -1.0));
    vec3 upHint = vec3(kCameraRollNoiseAmp * (SmoothNoise(vec3(0.2 * iTime, 0.0, 0.0)) - 0.5), 1.0, 0.0);
    vec3 right = cross(forward, upHint);
    vec3 up = cross(right, forward);

    float halfSensor = 0.5 * kSensorWidth;
    vec3 dir = normalize(kFocalLength * forward + halfSensor * uv.x * right + halfSensor * aspect * uv.y * up);

    gl_FragColor = vec4(smoothstep(0.3, 0.8, SceneColor(origin, dir)), 1.0);
}
