#pragma once

#include <QMetaType>

#include "RkModelBaseExport.h"

// The properties that compatible articles share, as bits; 64 and 128 pick the
// piece-count and the whole-article variation lists.
enum RkProductComparationCriterionEnum : int {
    ProductComparationNone = 0,
    ProductComparationCoverType = 1,
    ProductComparationPaperType = 2,
    ProductComparationSpaceMagnitude = 4,
    ProductComparationPageCount = 8,
    ProductComparationPageCountTimesTen = 16,
    ProductComparationPageCountTimesTwo = 32,
    ProductComparationPieceCount = 64,
    ProductComparationArticleClass = 128,
    // The combinations that select a variation list.
    ProductComparationVarySize = 11,
    ProductComparationVaryPaper = 13,
    ProductComparationVaryBinding = 14,
};

class RKMODELBASE_EXPORT RkProductComparationCriterion
{
public:
    RkProductComparationCriterion(RkProductComparationCriterionEnum value = ProductComparationNone) : myValue(value) {}
    explicit RkProductComparationCriterion(int value) : myValue(value) {}

    int value() const { return myValue; }
    // True when the criterion has every bit of the given one.
    bool has(RkProductComparationCriterionEnum bits) const { return (myValue & int(bits)) == int(bits); }

    bool operator==(const RkProductComparationCriterion& other) const { return myValue == other.myValue; }
    bool operator!=(const RkProductComparationCriterion& other) const { return myValue != other.myValue; }

private:
    int myValue;
};

Q_DECLARE_METATYPE(RkProductComparationCriterion)
