#ifndef QVGEOMETRYRECTANGLE_H
#define QVGEOMETRYRECTANGLE_H

#include "render/qvgeometry.h"

// A unit square centred on the origin, with texture coordinates whose t runs
// downwards, as images are stored.
class QvGeometryRectangle : public QvGeometry
{
    Q_OBJECT

public:
    explicit QvGeometryRectangle(QObject *parent);
    ~QvGeometryRectangle() override;

    void render() override;
    void initialize() override;

protected:
    void generate() override;

    QOpenGLBuffer *texCoordBuffer;
};

#endif // QVGEOMETRYRECTANGLE_H
