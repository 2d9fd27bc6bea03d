// Writes the scene clock as whole milliseconds, one byte per channel.
uniform float iTime;

void main()
{
    float ms = floor(iTime * 2000.0 + 0.5);
    gl_FragColor = vec4(mod(ms, 256.0), mod(floor(ms / 256.0), 256.0), floor(ms / 65536.0), 255.0) / 255.0;
}
