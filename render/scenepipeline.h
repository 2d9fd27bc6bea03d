#ifndef SCENEPIPELINE_H
#define SCENEPIPELINE_H

#include <QSize>
#include <QtGlobal>

class QOpenGLShaderProgram;
struct SceneTime;
class QOpenGLTexture;
class QvGeometry;

// How a scene is drawn, written once for the on-screen widget and the
// offscreen renderer alike, so that the frame tool, the benchmark and the
// tests see exactly what the screensaver shows. Every call needs the
// drawing context current. Sizes are in framebuffer (device) pixels.
namespace ScenePipeline {

// Adds the bundle's vertex shader and the mode's fragment shader, binds and
// links; false when any step fails (the program's log tells why).
bool build(QOpenGLShaderProgram *program, int mode);

// The mode's texture from the bundle.
QOpenGLTexture *newTexture(int mode);

// Viewport and projection over the framebuffer, y up from the bottom-left
// corner as in gl_FragCoord.
void setupProjection(const QSize &pixels);

// The uniforms of the bound program.
void setUniforms(QOpenGLShaderProgram *program, const QSize &pixels, const SceneTime &time);

// The unit rectangle stretched over the whole framebuffer.
void drawRectangle(QvGeometry *geometry, const QSize &pixels);

} // namespace ScenePipeline

#endif // SCENEPIPELINE_H
