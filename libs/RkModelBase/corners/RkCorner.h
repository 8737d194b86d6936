#pragma once

#include <QList>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

class QPainter;

enum RkCornerEnum : int {
    CornerNone = 0,
    CornerTopLeft = 1,
    CornerBottomLeft = 2,
    CornerTopRight = 4,
    CornerBottomRight = 8,
    CornerCenter = 16,
};

// A corner of a rectangle. Corner drawings are made for the top-left corner and
// placed on any corner by the corner's transform.
class RKMODELBASE_EXPORT RkCorner : public RkEnumWrapper<RkCornerEnum>
{
public:
    // Clockwise from the top left.
    static const QList<RkCorner> ourNaturalCorners;

    RkCorner(RkCornerEnum value = CornerNone);
    explicit RkCorner(const QString& text);

    static QList<RkCorner> allNaturalCorners() { return ourNaturalCorners; }
    QTransform createTransform(const QSizeF& size) const;
    void rotateAndTranslatePainter(QPainter* painter, const QSizeF& size) const;
    QPixmap drawSymbol(const QColor& frame, const QColor& highlight) const;
    QPixmap drawAllCornersSymbol(const QColor& frame, const QColor& highlight) const;

    void fillTable(Table* table) const override;
};

inline size_t qHash(const RkCorner& corner, size_t seed = 0)
{
    return qHash(int(corner.value()), seed);
}
