#pragma once

#include <QDomElement>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVector3D>

#include "RkProductPropertiesExport.h"
#include "RkTextureTarget.h"

// The three-dimensional preview of a product such as a mug.
class RKPRODUCTPROPERTIES_EXPORT RkPreview3DDescription
{
public:
    RkPreview3DDescription() = default;
    // Reads the product element's "preview3D" child (init).
    explicit RkPreview3DDescription(const QDomElement& product);

    // A mesh file name with a folder part is refused: the preview page loads
    // it, and the name comes from a downloaded description.
    void init(const QDomElement& product);
    QString mesh() const { return myMesh; }
    QList<RkTextureTarget> textureTargets() const { return myTextureTargets; }
    QRectF cupRingRect() const { return myCupRingRect; }
    QSize windowSize() const { return myWindowSize; }
    QUrl url(bool big) const;

private:
    bool myFlipY = false;
    bool myFlipX = false;
    QRectF myCupRingRect;
    QString myMesh;
    QVector3D myCameraPosition;
    QVector3D myCameraLookAt;
    QVector3D myBigCameraPosition;
    QVector3D myBigCameraLookAt;
    QList<RkTextureTarget> myTextureTargets;
    QSize myWindowSize{-1, -1};
};
