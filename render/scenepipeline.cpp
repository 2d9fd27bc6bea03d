/*
 * Builds a scene's program and texture, and sets the projection, uniforms and rectangle for a
 * frame. The projection makes one unit one pixel, so setupProjection() and drawRectangle() need
 * the same size for the rectangle to fill the viewport. The modelview matrix is left selected,
 * ready for drawRectangle() to push and scale.
 */
#include "render/scenepipeline.h"

#include "render/qvgeometry.h"
#include "render/sceneclock.h"
#include "render/scenetable.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
// The fixed-function calls come from the system's OpenGL library.
#include <qopengl.h>

namespace ScenePipeline {

bool build(QOpenGLShaderProgram *program, int mode)
{
    // The chain stops at the first failure, so a shader that does not compile is never linked.
    return program->create()
        && program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/vertex.glsl"))
        && program->addShaderFromSourceFile(QOpenGLShader::Fragment, sceneFragmentPath(mode))
        && program->bind()
        && program->link();
}

QOpenGLTexture *newTexture(int mode)
{
    return new QOpenGLTexture(QImage(sceneTexturePath(mode)));
}

void setupProjection(const QSize &pixels)
{
    QOpenGLContext::currentContext()->functions()->glViewport(0, 0, pixels.width(), pixels.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, pixels.width(), 0, pixels.height(), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void setUniforms(QOpenGLShaderProgram *program, const QSize &pixels, const SceneTime &time)
{
    program->setUniformValue("iHeight", float(pixels.height()));
    program->setUniformValue("iTime", time.time);
    program->setUniformValue("iFadeTime", time.fadeTime);
    program->setUniformValue("iFade", time.fade);
    program->setUniformValue("iWidth", float(pixels.width()));
    program->setUniformValue("iChannel0", 0);
}

void drawRectangle(QvGeometry *geometry, const QSize &pixels)
{
    glPushMatrix();
    // The later call acts on the corners first: x from -0.5 to 0.5 moves to 0 to 1, then scales to
    // 0 to 800 at width 800.
    glScaled(pixels.width(), pixels.height(), 1.0);
    glTranslated(0.5, 0.5, 0.0);
    geometry->render();
    glPopMatrix();
}

} // namespace ScenePipeline
