#ifdef GL_ES
precision mediump int;
precision mediump float;
#endif

// The renderer's fixed-function matrices already stretch the rectangle over
// the viewport; the scenes work from gl_FragCoord alone.
void main()
{
    gl_Position = ftransform();
}
