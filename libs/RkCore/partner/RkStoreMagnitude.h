#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// How many stores a retail partner has. Not a set of flags, although "many"
// has the value of "one" and "few" together.
enum RkStoreMagnitudeEnum : int {
    STORES_ONE = 1,
    STORES_FEW = 2,
    STORES_MANY = 3,
};

class RKCORE_EXPORT RkStoreMagnitude : public RkEnumWrapper<RkStoreMagnitudeEnum>
{
public:
    RkStoreMagnitude(RkStoreMagnitudeEnum value = STORES_MANY);
    // A keyword list; a text that names no keyword reads as "many".
    explicit RkStoreMagnitude(const QString& text);

    void fillTable(Table* table) const override;
};
