#pragma once

#include "RkConfigItem.h"
#include "RkSettings.h"
#include "RkSingleton.h"
#include "RkSmartLayoutDropTargetRule.h"

// The user's switches about smart layouts: spacing handles, the drop zone and
// on which areas the drop zone is offered.
class RKMODELBASE_EXPORT RkSmartLayoutSettings : public RkSettings, public RkSingleton<RkSmartLayoutSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkSmartLayoutSettings>;

public:
    bool smartLayoutSpacingsAreEnabled() const { return mySpacingsEnabled.value(); }
    bool smartLayoutDropZoneIsTemporarilyEnabled() const { return myDropZoneEnabled.value(); }
    RkSmartLayoutDropTargetRule showDropZoneWhere() const { return myDropZoneWhere.value(); }

    void setSmartLayoutSpacingsEnabled(bool enabled);
    void setSmartLayoutDropZoneTemporarilyEnabled(bool enabled);
    void setShowDropZoneWhere(const RkSmartLayoutDropTargetRule& rule);

    void loadSettings();
    void saveSettings();

Q_SIGNALS:
    void smartLayoutSpacingsToggled(bool enabled);

protected:
    RkSmartLayoutSettings();

private:
    RkConfigItem<bool> mySpacingsEnabled;
    RkConfigItem<bool> myDropZoneEnabled;
    RkConfigItem<RkSmartLayoutDropTargetRule> myDropZoneWhere;
};
