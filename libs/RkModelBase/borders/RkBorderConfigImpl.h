#pragma once

#include <QColor>
#include <QSharedData>

#include "RkBorderPosition.h"
#include "RkDistance.h"
#include "RkModelBaseExport.h"

// The shared data of a border configuration.
class RKMODELBASE_EXPORT RkBorderConfigImpl : public QSharedData
{
public:
    QColor myColor = QColor(Qt::black);
    RkDistance myWidth = RkDistance(2, UNIT_PIXEL);
    RkDistance myGap = RkDistance(10, UNIT_PIXEL);
    RkBorderPosition myPosition = BorderPositionOutside;
    bool myEnabled = false;
    bool myApplySpotColor = false;
};
