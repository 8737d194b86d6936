#include "RkSVGSnippet.h"

RkSVGSnippet::RkSVGSnippet(const QString& content, const QString& id, const QRectF& boundingBox,
                           const QTransform& matrix)
    : myContent(content), myID(id), myBoundingBox(boundingBox), myMatrix(matrix)
{
}

bool RkSVGSnippet::operator==(const RkSVGSnippet& other) const
{
    return myContent == other.myContent && myID == other.myID && myBoundingBox == other.myBoundingBox &&
           myMatrix == other.myMatrix;
}
