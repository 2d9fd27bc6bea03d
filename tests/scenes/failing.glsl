#error Gefäß überläuft: Größe ≠ 0
void main()
{
    gl_FragColor = vec4(1.0);
}
