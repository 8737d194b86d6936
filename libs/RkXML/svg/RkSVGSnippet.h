#pragma once

#include <QRectF>
#include <QString>
#include <QTransform>

#include "RkXMLExport.h"

// One piece cut out of an SVG drawing: the piece as SVG text, its id, and
// where the SVG renderer placed it inside the whole drawing.
class RKXML_EXPORT RkSVGSnippet
{
public:
    RkSVGSnippet(const QString& content, const QString& id, const QRectF& boundingBox, const QTransform& matrix);

    QString content() const { return myContent; }
    QString ID() const { return myID; }
    QRectF boundingBox() const { return myBoundingBox; }
    QTransform matrix() const { return myMatrix; }

    // Content and id exactly, the boxes with Qt's relative tolerance, the
    // matrices by QTransform's equality.
    bool operator==(const RkSVGSnippet& other) const;
    bool operator!=(const RkSVGSnippet& other) const { return !(*this == other); }

private:
    QString myContent;
    QString myID;
    QRectF myBoundingBox;
    QTransform myMatrix;
};
