#pragma once

#include <QMutex>

#include "RkDistanceUnit.h"
#include "RkGUIWidgetsExport.h"
#include "RkSingleton.h"

// How the user interface presents things. For now only the unit in which
// lengths are shown; the rest of the appearance settings join it later.
class RKGUIWIDGETS_EXPORT RkAppearanceConfig : public RkSingleton<RkAppearanceConfig>
{
    friend class RkSingleton<RkAppearanceConfig>;

public:
    RkDistanceUnit distanceUnitSystem() const;
    void setDistanceUnitSystem(const RkDistanceUnit& unit);

protected:
    RkAppearanceConfig() = default;

private:
    mutable QMutex myMutex;
    RkDistanceUnit myDistanceUnit = RkDistanceUnit(UNIT_MM);
};
