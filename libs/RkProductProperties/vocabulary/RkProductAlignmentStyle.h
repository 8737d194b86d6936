#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductPropertiesExport.h"

enum RkProductAlignmentStyleEnum : int {
    ProductAlignmentNormal = 0,
    ProductAlignmentCard = 1,
    ProductAlignmentVarioCard = 2,
    ProductAlignmentCollegeBlock = 4,
    ProductAlignmentFotoAdventCalendar = 8,
};

// How the pages of a product lie against each other.
class RKPRODUCTPROPERTIES_EXPORT RkProductAlignmentStyle : public RkEnumWrapper<RkProductAlignmentStyleEnum>
{
public:
    RkProductAlignmentStyle(RkProductAlignmentStyleEnum value = ProductAlignmentNormal);
    explicit RkProductAlignmentStyle(const QString& text);

    bool hasOnlySinglePages() const;
    void expandToKeyword(const QString& text);

    void fillTable(Table* table) const override;
};
