#pragma once

#include <QPointF>
#include <QSizeF>

#include "RkAngle.h"
#include "RkModelBaseExport.h"

// 0 none; 1 to an absolute angle; 2 about each area's own centre.
enum RkRotationMode : int { RotationModeNone = 0, RotationModeAbsolute = 1, RotationModeRelative = 2 };
// 0 none; 1 by the scale factor; 2 to the absolute size.
enum RkScaleMode : int { ScaleModeNone = 0, ScaleModeFactor = 1, ScaleModeAbsolute = 2 };
// 0 none; 1 by the translation; 2 to 7 align an edge or the centre to the position.
enum RkPositionMode : int {
    PositionModeNone = 0,
    PositionModeTranslate = 1,
    PositionModeLeftMost = 2,
    PositionModeRightMost = 3,
    PositionModeCenterOtherAxis = 4,
    PositionModeCenter = 5,
    PositionModeTopMost = 6,
    PositionModeBottomMost = 7,
};

// What the position-frame dialog asks the area movement to do with the selected areas.
class RKMODELBASE_EXPORT RkAreaPositioningParameters
{
public:
    RkAreaPositioningParameters() = default;
    virtual ~RkAreaPositioningParameters() = default;
    RkAreaPositioningParameters(const RkAreaPositioningParameters&) = default;
    RkAreaPositioningParameters& operator=(const RkAreaPositioningParameters&) = default;

    RkRotationMode rotationMode() const { return myRotationMode; }
    void setRotationMode(RkRotationMode mode) { myRotationMode = mode; }
    RkScaleMode scaleMode() const { return myScaleMode; }
    void setScaleMode(RkScaleMode mode) { myScaleMode = mode; }
    RkPositionMode positionMode() const { return myPositionMode; }
    void setPositionMode(RkPositionMode mode) { myPositionMode = mode; }
    RkAngle rotationDegree() const { return myRotationDegree; }
    void setRotationDegree(const RkAngle& angle) { myRotationDegree = angle; }
    QSizeF absoluteSize() const { return myAbsoluteSize; }
    void setAbsoluteSize(const QSizeF& size) { myAbsoluteSize = size; }
    double scaleFactor() const { return myScaleFactor; }
    void setScaleFactor(double factor) { myScaleFactor = factor; }
    QPointF translation() const { return myTranslation; }
    void setTranslation(const QPointF& translation) { myTranslation = translation; }
    QPointF position() const { return myPosition; }
    void setPosition(const QPointF& position) { myPosition = position; }

private:
    RkRotationMode myRotationMode = RotationModeNone;
    RkScaleMode myScaleMode = ScaleModeNone;
    RkPositionMode myPositionMode = PositionModeNone;
    RkAngle myRotationDegree;
    QSizeF myAbsoluteSize{-1.0, -1.0};
    double myScaleFactor = 0.0;
    QPointF myTranslation;
    QPointF myPosition;
};
