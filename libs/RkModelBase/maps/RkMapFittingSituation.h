#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkMapFittingChoice.h"
#include "RkModelBaseExport.h"

class RkExclusiveChoiceDialog;

enum RkMapFittingSituationEnum : int {
    MapFittingSituationNone = 0,
    MapFittingSituationMarkersOutside = 1,
    MapFittingSituationRouteOutside = 2,
};

// Why the user is asked how a map is to fit: markers or a route outside the
// visible section. Used by value only; it has no key texts.
class RKMODELBASE_EXPORT RkMapFittingSituation : public RkEnumWrapper<RkMapFittingSituationEnum>
{
public:
    RkMapFittingSituation(RkMapFittingSituationEnum value = MapFittingSituationNone);

    // Runs the question modally; anything but a chosen link cancels.
    RkMapFittingChoice askTheUser() const;
    RkExclusiveChoiceDialog* createDialog() const;
    QString createWindowTitle() const;
    QString createHeadline() const;
    QString createHeadlineSub() const;

    void fillTable(Table*) const override {}
};
