/*
 * Holds just these three Mesa overrides and nothing of the process's own environment; a minus
 * before an extension's name takes it away.
 */
#include "support/frames/oldopengl.h"

QProcessEnvironment oldOpenGL()
{
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("MESA_GL_VERSION_OVERRIDE"), QStringLiteral("1.1"));
    variables.insert(QStringLiteral("MESA_GLSL_VERSION_OVERRIDE"), QStringLiteral("110"));
    variables.insert(QStringLiteral("MESA_EXTENSION_OVERRIDE"),
                     QStringLiteral("-GL_ARB_framebuffer_object -GL_ARB_vertex_shader -GL_ARB_fragment_shader"));
    return variables;
}
