#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

class RkPageAlignment;

enum RkImageBackgroundPositionEnum : int {
    ImageBackgroundPositionNone = 0,
    LEFT_OR_TOP = 1,
    CENTER_OR_SPINE = 2,
    RIGHT_OR_BOTTOM = 4,
    BUNDLE = 8,
};

// Where a photo used as page background sits on the spread.
class RKMODELBASE_EXPORT RkImageBackgroundPosition : public RkEnumWrapper<RkImageBackgroundPositionEnum>
{
public:
    RkImageBackgroundPosition(RkImageBackgroundPositionEnum value = BUNDLE);
    explicit RkImageBackgroundPosition(const QString& text);
    RkImageBackgroundPosition(const RkPageAlignment& alignment, bool wholeSpread);

    RkImageBackgroundPositionEnum detectPosition(const RkPageAlignment& alignment, bool wholeSpread) const;
    // The lowest z position of a photo background at this position.
    int sutableZPosition() const { return myValue == BUNDLE ? 0 : 3; }

    void fillTable(Table* table) const override;
};
