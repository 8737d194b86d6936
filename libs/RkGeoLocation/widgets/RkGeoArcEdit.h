#pragma once

#include <QWidget>

#include "RkGeoArc.h"
#include "RkGeoLocationExport.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// One latitude or longitude as direction, degrees, minutes and seconds.
class RKGEOLOCATION_EXPORT RkGeoArcEdit : public QWidget
{
    Q_OBJECT

public:
    RkGeoArcEdit(QWidget* parent, bool latitude);

    void setGeoArc(const RkGeoArc& arc);
    RkGeoArc geoArc() const;

private:
    QComboBox* myDirection;
    QSpinBox* myDegrees;
    QSpinBox* myMinutes;
    QDoubleSpinBox* mySeconds;
};
