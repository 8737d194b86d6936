#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

enum RkProductArrangementEnum : int {
    ProductArrangementNone = 0,
    ProductArrangementTrivial = 1,
    ProductArrangementGift = 4,
    ProductArrangementCard = 8,
    ProductArrangementPhotobook = 16,
    ProductArrangementCalendar = 32,
};

// How a product is put together.
class RKPRODUCTBASE_EXPORT RkProductArrangement : public RkEnumWrapper<RkProductArrangementEnum>
{
public:
    RkProductArrangement(RkProductArrangementEnum value = ProductArrangementNone);
    explicit RkProductArrangement(const QString& text);

    void fillTable(Table* table) const override;
};
