#ifndef OPENGLSUPPORT_H
#define OPENGLSUPPORT_H

// Whether the system's OpenGL can draw the scenes: shaders of GLSL 1.30 and
// framebuffer objects, which the OpenGL widget renders into. Virtual
// machines and remote sessions often offer only OpenGL 1.1, where calling
// anything newer crashes; the check itself calls nothing beyond 1.1.
namespace OpenGLSupport {

// Checked once per process. The first answer no also leaves in Velmora.log
// what was found, what the scenes need and what to do, in words for the
// user.
bool drawsScenes();

} // namespace OpenGLSupport

#endif // OPENGLSUPPORT_H
