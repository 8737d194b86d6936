#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// How a photo is placed in its area when it is inserted or prepared; a set of
// procedures, 0 for none.
enum RkOptimumPositionProcedureEnum : int {
    choose_center = 1,
    move_to_faces = 2,
    use_ai = 4,
};

class RKCORE_EXPORT RkOptimumPositionProcedure : public RkEnumWrapper<RkOptimumPositionProcedureEnum>
{
public:
    RkOptimumPositionProcedure(RkOptimumPositionProcedureEnum value = RkOptimumPositionProcedureEnum(0));

    void fillTable(Table* table) const override;
};
