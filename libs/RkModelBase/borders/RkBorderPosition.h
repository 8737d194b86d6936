#pragma once

#include <QString>

#include "RkDistance.h"
#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkBorderPositionEnum : int {
    BorderPositionNone = 0,
    BorderPositionOutside = 1,
    BorderPositionInside = 2,
    BorderPositionCentered = 4,
    BorderPositionOutsideWithGap = 8,
    BorderPositionInsideWithGap = 16,
};

// Where a border lies relative to the area's edge.
class RKMODELBASE_EXPORT RkBorderPosition : public RkEnumWrapper<RkBorderPositionEnum>
{
public:
    RkBorderPosition(RkBorderPositionEnum value = BorderPositionNone);
    explicit RkBorderPosition(const QString& text);

    bool isValid() const override { return myValue != BorderPositionNone; }
    // How far the border's outer edge lies beyond the area's edge (negative
    // outwards), for d = width + effective gap and the overlap o.
    RkDistance offset(const RkDistance& d, const RkDistance& overlap) const;
    double outsideFactor() const;
    // The position that an offset stored by old files stands for.
    static RkBorderPosition fromOffset(const RkDistance& offset, const RkDistance& width);
    RkBorderPosition adaptToOffset() const;

    void fillTable(Table* table) const override;
};
