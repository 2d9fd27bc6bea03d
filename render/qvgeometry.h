#ifndef QVGEOMETRY_H
#define QVGEOMETRY_H

#include <QObject>

class QOpenGLBuffer;

// Geometry kept in OpenGL buffer objects and drawn as an indexed triangle
// strip through the fixed-function vertex arrays.
class QvGeometry : public QObject
{
    Q_OBJECT

public:
    explicit QvGeometry(QObject *parent);
    ~QvGeometry() override;

    virtual void render();
    virtual void initialize();

protected:
    virtual void generate() = 0;

    int indexCount;
    QOpenGLBuffer *indexBuffer;
    QOpenGLBuffer *vertexBuffer;
};

#endif // QVGEOMETRY_H
