#include "RkSmartLayoutDropTargetRule.h"

RkSmartLayoutDropTargetRule::RkSmartLayoutDropTargetRule(const QString& text)
{
    setValue(decodeCSV(text));
}

void RkSmartLayoutDropTargetRule::fillTable(Table* table) const
{
    table->insert(QStringLiteral("undefined"), SMART_LAYOUT_DROP_TARGET_UNDEFINED);
    table->insert(QStringLiteral("allAreas"), SMART_LAYOUT_DROP_TARGET_ALL_AREAS);
    table->insert(QStringLiteral("configuredAreas"), SMART_LAYOUT_DROP_TARGET_CONFIGURED_AREAS);
    // Older settings may name no areas at all; nothing tells that apart from
    // the configured areas, which is how it has always been read.
    table->insert(QStringLiteral("noAreas"), SMART_LAYOUT_DROP_TARGET_CONFIGURED_AREAS);
}
