uniform float iHeight;
uniform float iTime;
uniform float iWidth;
uniform sampler2D iChannel0;

vec2 iResolution = vec2(iWidth, iHeight);

void main()
{
    vec2 uv = gl_FragCoord.xy / iResolution;
    gl_FragColor = vec4(uv, 0.5 + 0.5 * sin(iTime), 1.0);
}
