#include "RkOptimumPositionProcedure.h"

RkOptimumPositionProcedure::RkOptimumPositionProcedure(RkOptimumPositionProcedureEnum value) : RkEnumWrapper(value) {}

void RkOptimumPositionProcedure::fillTable(Table* table) const
{
    table->insert(QStringLiteral("move_to_faces"), move_to_faces);
    table->insert(QStringLiteral("use_ai"), use_ai);
    table->insert(QStringLiteral("choose_center"), choose_center);
}
