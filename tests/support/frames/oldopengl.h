#ifndef OLDOPENGL_H
#define OLDOPENGL_H

#include <QProcessEnvironment>

// Mesa told to offer what Windows' own OpenGL offers in virtual machines
// and remote sessions: OpenGL 1.1, no shaders, no framebuffer objects.
QProcessEnvironment oldOpenGL();

#endif // OLDOPENGL_H
