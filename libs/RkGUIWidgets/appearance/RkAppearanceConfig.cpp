#include "RkAppearanceConfig.h"

#include <QMutexLocker>

RkDistanceUnit RkAppearanceConfig::distanceUnitSystem() const
{
    QMutexLocker lock(&myMutex);
    return myDistanceUnit;
}

void RkAppearanceConfig::setDistanceUnitSystem(const RkDistanceUnit& unit)
{
    QMutexLocker lock(&myMutex);
    myDistanceUnit = unit;
}
