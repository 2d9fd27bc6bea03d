/*
 * Supplies the corners of a rectangle and adds a texture coordinate buffer to the base's two.
 * initialize() creates that buffer before handing over to the base, whose call to generate() fills
 * all three. render() enables the texture coordinates around the base's draw.
 */
#include "render/qvgeometryrectangle.h"

#include <QOpenGLBuffer>
#include <qopengl.h>

namespace {

void upload(QOpenGLBuffer *buffer, const void *data, int bytes)
{
    buffer->bind();
    buffer->allocate(data, bytes);
    buffer->release();
}

} // namespace

QvGeometryRectangle::QvGeometryRectangle(QObject *parent)
    : QvGeometry(parent)
    , texCoordBuffer(new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer))
{
    texCoordBuffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
}

QvGeometryRectangle::~QvGeometryRectangle()
{
    texCoordBuffer->destroy();
    delete texCoordBuffer;
}

void QvGeometryRectangle::initialize()
{
    texCoordBuffer->create();
    QvGeometry::initialize();
}

void QvGeometryRectangle::generate()
{
    // Drawn as a strip, corners 0, 1, 2 and 1, 2, 3 make the two triangles. Texture coordinates
    // pair with positions by index: (-0.5, -0.5) gets (0, 1).
    static const GLdouble positions[] = {
        -0.5, -0.5,
        -0.5,  0.5,
         0.5, -0.5,
         0.5,  0.5,
    };
    static const GLdouble texCoords[] = {
        0.0, 1.0,
        0.0, 0.0,
        1.0, 1.0,
        1.0, 0.0,
    };
    static const GLuint indices[] = { 0, 1, 2, 3 };

    upload(vertexBuffer, positions, sizeof positions);
    upload(texCoordBuffer, texCoords, sizeof texCoords);
    indexCount = 4;
    upload(indexBuffer, indices, sizeof indices);
}

void QvGeometryRectangle::render()
{
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    texCoordBuffer->bind();
    glTexCoordPointer(2, GL_DOUBLE, 0, nullptr);
    texCoordBuffer->release();

    QvGeometry::render();

    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
