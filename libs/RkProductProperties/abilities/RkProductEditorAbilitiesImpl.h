#pragma once

#include <QHash>
#include <QSharedData>

#include "RkDateRangeConstraint.h"
#include "RkJigEditorAbilities.h"
#include "RkPageNamingStyle.h"
#include "RkUserPageTiltConfig.h"

// What the editor may offer for one product type; never changed after reading.
class RkProductEditorAbilitiesImpl : public QSharedData
{
public:
    // The abilities of the jig type with exactly this value, else the defaults.
    const RkJigEditorAbilities& jigAbilities(int jigType) const;

    bool myHasAssistant = false;
    bool myConvertable = true;
    RkPageNamingStyle myPageNamingStyle;
    RkUserPageTiltConfig myUserPageTiltConfig;
    int myEditorStartPage = 0;
    RkDateRangeConstraint myDateRangeConstraint;
    bool myShowChangeBaseDesignButton = false;
    QHash<int, RkJigEditorAbilities> myJigAbilities;
};
