#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkCornerShapeEnum : int {
    CornerShapeNone = 0,
    CornerShapeDefault = 1,
    CornerShapeConvex = 2,
    CornerShapeConcave = 4,
    CornerShapeBevelled = 8,
    CornerShapeNotched = 16,
};

// The shape of one corner and the path of it, built for the top-left corner.
class RKMODELBASE_EXPORT RkCornerShape : public RkEnumWrapper<RkCornerShapeEnum>
{
public:
    RkCornerShape(RkCornerShapeEnum value = CornerShapeNone);
    explicit RkCornerShape(const QString& text);

    QPainterPath createPath(const QRectF& square, bool outlineOnly, double inset) const;
    QPainterPath createSquarePath(const QRectF& square, bool outlineOnly, double inset) const;
    QPainterPath createConvexPath(const QRectF& square, bool outlineOnly, double inset) const;
    QPainterPath createConcavePath(const QRectF& square, bool outlineOnly, double inset) const;
    QPainterPath createBevelledPath(const QRectF& square, bool outlineOnly, double inset) const;
    QPainterPath createNotchedPath(const QRectF& square, bool outlineOnly, double inset) const;
    bool badRadiusWidthRatio(double width, double radius) const { return radius / width > 0.84; }

    void fillTable(Table* table) const override;
};
