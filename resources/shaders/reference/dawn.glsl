#version 130
// Dawn: calm water at daybreak in reds and oranges, a small sun on the
// horizon. The version line is first because Mesa accepts explicit-level
// texture reads in a fragment shader only from GLSL 1.30 on.
uniform float iHeight;
uniform float iTime;
uniform float iWidth;
uniform sampler2D iChannel0;
// Over the last stretch of its period the water fades into the one the next
// period starts with, which iFadeTime shows, by the weight iFade.
uniform float iFadeTime;
uniform float iFade;

vec2 iResolution = vec2(iWidth, iHeight);

const vec3 eye = vec3(0.0, 2.5, 0.0);
const vec3 sunLight = vec3(0.0, -1.0, -0.5);
const vec3 waterBase = vec3(0.08, 0.1, 0.125);
const vec3 ambient = vec3(0.0, 0.65, 0.75) * 0.30;
const float pi = 3.1415;

float hash(vec2 i)
{
    return fract(sin(dot(i, vec2(12.9898, 78.233))) * 43758.5453123);
}

// Bilinear value noise in [-1, 1].
float noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 w = f * f * (3.0 - 2.0 * f);
    float v = mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), w.x),
                  mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), w.x), w.y);
    return 2.0 * v - 1.0;
}

float seaOctave(vec2 q, float choppy)
{
    float n = noise(q);
    return pow(pow(abs(cos(n) * sin(n)), 0.65), choppy);
}

// Height of p above the rippled surface. Each octave adds two copies of its
// pattern sliding in opposite diagonal directions, so the water never drifts.
// The ripples run faster than the haze.
float seaFragmentMap(vec3 p, float time)
{
    float seaTime = 1.6 * time;
    const mat2 octave = mat2(1.6, -1.2, 1.2, 1.6);
    vec2 u = vec2(0.85 * p.x, p.z);
    float frequency = 0.15;
    float amplitude = 1.25;
    float choppy = 5.9;
    float h = 0.0;
    for (int i = 0; i < 10; ++i) {
        h += amplitude * (seaOctave((u + seaTime) * frequency, choppy)
                          + seaOctave((u - seaTime) * frequency, choppy));
        frequency *= 2.0;
        amplitude *= 0.22;
        choppy = mix(choppy, 1.0, 0.2);
        u = octave * u;
    }
    return p.y - h;
}

// Where the ray d from the eye meets the flat plane y = 0, or the origin
// when it does not within 1000 units. The ripples only shape the normal.
vec3 seaHeightMap(vec3 d)
{
    if (eye.y + 1000.0 * d.y > 0.0)
        return vec3(0.0);
    float near = 0.0;
    float far = 1000.0;
    vec3 p = eye;
    for (int i = 0; i < 20; ++i) {
        float middle = 0.5 * (near + far);
        p = eye + d * middle;
        if (p.y < 0.0)
            far = middle;
        else
            near = middle;
    }
    return p;
}

vec3 sky(vec3 d)
{
    float y = max(d.y, 0.0);
    return vec3(0.6 * pow(1.0 - y, 3.3), 0.7 - y, 1.8);
}

// The rise of the surface over eps along x and along z. In a fade the two
// surfaces' rises are weighted by the cosine and sine of the same angle: the
// squares add up to one, so the blend of two unrelated surfaces is as rough
// as either, where a plain mix would calm the water.
vec2 seaSlopes(vec3 p, float eps, float time)
{
    float h = seaFragmentMap(p, time);
    return vec2(seaFragmentMap(p + vec3(eps, 0.0, 0.0), time) - h, seaFragmentMap(p + vec3(0.0, 0.0, eps), time) - h);
}

vec3 sea(vec3 p, vec3 d)
{
    vec3 toPoint = p - eye;
    float distance2 = dot(toPoint, toPoint);

    // The step grows with distance so that far water comes out smooth. The
    // third component is the step itself: calm water faces the eye.
    float eps = distance2 * 0.5 / iWidth;
    vec2 slopes = seaSlopes(p, eps, iTime);
    if (iFade > 0.0) {
        float angle = radians(90.0) * iFade;
        slopes = cos(angle) * slopes + sin(angle) * seaSlopes(p, eps, iFadeTime);
    }
    vec3 n = normalize(vec3(slopes, eps));

    // Clamped at 1 as well, since rounding could push it just past 1 and
    // pow is undefined for a negative base.
    float facing = clamp(dot(n, -d), 0.0, 1.0);
    float highlight = pow(facing, 60.0) * (60.0 + 8.0) / (8.0 * pi);
    float fresnel = 0.65 * pow(1.0 - facing, 3.0);

    vec3 color = mix(waterBase, sky(reflect(d, n)), fresnel);
    color += 0.15 * (p.y - 1.25) * 0.18 * max(0.0, 1.0 - 0.001 * distance2);
    // Always the full-resolution level, so the lichen stays sharp far away.
    color += 0.12 * textureLod(iChannel0, 0.25 * p.xz, 0.0).rgb;
    color += color * ambient + highlight;
    color += 0.65 * max(dot(sunLight, n), 0.0);
    color += 0.65 * max(0.0, dot(d, normalize(reflect(-sunLight, n))));
    return color;
}

float tri(float x)
{
    return abs(fract(x) - 0.5);
}

float hazeNoise(vec3 q)
{
    q += vec3(tri(q.x), tri(q.y), tri(q.z));
    return tri(q.z + tri(q.x + tri(q.y))) / 2.1;
}

float haze(vec3 p, float time)
{
    vec3 moved = p + time * vec3(-7.0, 0.25, -7.0);
    return 0.95 * clamp(hazeNoise(0.05 * moved) * hazeNoise(0.1 * moved) * 0.5, 0.0, 1.0);
}

vec3 fogmap(vec3 p, vec3 color)
{
    float amount = haze(p, iTime);
    if (iFade > 0.0)
        amount = mix(amount, haze(p, iFadeTime), iFade);
    return color + amount;
}

vec3 aces(vec3 x)
{
    return clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

// Grades into reds and oranges (blue drops out) and tone maps.
vec3 postProcess(vec3 color)
{
    float luminance = clamp(dot(color, vec3(0.3, 0.59, 0.11)), 0.0, 1.0);
    color = abs(color) * luminance / 0.65;
    color *= vec3(3.0, 0.3, 0.0);
    color *= 0.8;
    color *= 0.8;
    color = aces(color * 0.1 * 2.0);
    return pow(color, vec3(1.0 / 2.2));
}

void main()
{
    vec2 uv = 2.0 * gl_FragCoord.xy / iResolution - 1.0;
    uv.x *= iResolution.x / iResolution.y;

    // The lens bends the edges outward.
    vec3 d = normalize(vec3(uv, -1.0));
    d.z += 0.1 * length(uv);
    d = normalize(d);

    vec3 p = seaHeightMap(d);
    float k = pow(smoothstep(0.0, 0.5, -d.y), 0.11);
    vec3 color = sky(d);
    color = mix(color, sea(p, d), k);

    color = fogmap(p, color);
    // The sun. A floor on the distance keeps the exact centre, reached only
    // when both sizes are odd, finite: it takes the limit colour, yellow.
    color += 0.04 + 0.05 / max(length(uv), 1e-6);

    gl_FragColor = vec4(postProcess(color).rg, 0.0, 1.0);
}
