/*
 * Owns an index and a vertex buffer and draws from them; a subclass fills them in generate(),
 * which initialize() calls once both exist. Creating and drawing need a current OpenGL context.
 */
#include "render/qvgeometry.h"

#include <QOpenGLBuffer>
#include <qopengl.h>

QvGeometry::QvGeometry(QObject *parent)
    : QObject(parent)
    , indexCount(0)
    , indexBuffer(new QOpenGLBuffer(QOpenGLBuffer::IndexBuffer))
    , vertexBuffer(new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer))
{
    indexBuffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    vertexBuffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
}

QvGeometry::~QvGeometry()
{
    indexBuffer->destroy();
    vertexBuffer->destroy();
    delete vertexBuffer;
    delete indexBuffer;
}

void QvGeometry::initialize()
{
    indexBuffer->create();
    vertexBuffer->create();
    generate();
}

void QvGeometry::render()
{
    glEnableClientState(GL_VERTEX_ARRAY);

    vertexBuffer->bind();
    // The pointer call records the buffer bound at that moment, so it can be released before the
    // draw.
    glVertexPointer(2, GL_DOUBLE, 0, nullptr);
    vertexBuffer->release();

    indexBuffer->bind();
    glDrawElements(GL_TRIANGLE_STRIP, indexCount, GL_UNSIGNED_INT, nullptr);
    indexBuffer->release();

    glDisableClientState(GL_VERTEX_ARRAY);
}
