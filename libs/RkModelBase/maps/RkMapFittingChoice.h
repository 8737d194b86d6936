#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

class RkExclusiveChoiceDialog;
class RkMapFittingSituation;

enum RkMapFittingChoiceEnum : int {
    MapFittingNoChange = 0,
    MapFittingExpand = 1,
    MapFittingRelocate = 2,
    MapFittingActionCancelled = 3,
};

// The answers to the question how a map is to fit new markers or a route.
class RKMODELBASE_EXPORT RkMapFittingChoice : public RkEnumWrapper<RkMapFittingChoiceEnum>
{
public:
    RkMapFittingChoice(RkMapFittingChoiceEnum value = MapFittingNoChange);
    explicit RkMapFittingChoice(const QString& text);

    QString createDescription(const RkMapFittingSituation& situation) const;
    QString createDescriptionDetails(const RkMapFittingSituation& situation) const;
    void createChoice(RkExclusiveChoiceDialog* dialog, const RkMapFittingSituation& situation) const;

    void fillTable(Table* table) const override;
};
