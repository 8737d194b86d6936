#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// Yes, no or not decided.
enum RkTriStateEnum : int {
    TRI_FALSE = 0,
    TRI_TRUE = 1,
    TRI_UNDEFINED = 2,
};

class RKCORE_EXPORT RkTriState : public RkEnumWrapper<RkTriStateEnum>
{
public:
    RkTriState(RkTriStateEnum value = TRI_UNDEFINED);
    explicit RkTriState(bool value);
    // A keyword list; a text that names no keyword reads as undecided.
    explicit RkTriState(const QString& text);

    void fillTable(Table* table) const override;
};
