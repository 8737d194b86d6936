#pragma once

#include "RkGeoLocationExport.h"
#include "RkPreferencesBox.h"

class QCheckBox;

// The map page of the preferences dialog.
class RKGEOLOCATION_EXPORT RkPreferencesGeoLocation : public RkPreferencesBox
{
    Q_OBJECT

public:
    explicit RkPreferencesGeoLocation(QWidget* parent);

    void readFromConfig() override;
    void writeToConfig() override;

private:
    QCheckBox* myInstantlyAddLocations;
};
