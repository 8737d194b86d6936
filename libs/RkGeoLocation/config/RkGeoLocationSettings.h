#pragma once

#include "RkConfigItem.h"
#include "RkGPXTrackConfiguration.h"
#include "RkGeoLocationExport.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// The user's settings of the map features: whether a clicked place-search
// result goes straight into the list of places, and how new tracks are drawn.
class RKGEOLOCATION_EXPORT RkGeoLocationSettings : public RkSettings, public RkSingleton<RkGeoLocationSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkGeoLocationSettings>;

public:
    void setupInstance() override { loadSettings(); }

    void loadSettings();
    void saveSettings();

    bool instantlyAddLocations() const { return myInstantlyAddLocations.value(); }
    // Held only; saveSettings() stores it.
    void setInstantlyAddLocations(bool on);
    RkGPXTrackConfiguration defaultTrackConfiguration() const;
    // Stores a changed configuration at once.
    void setDefaultTrackConfiguration(const RkGPXTrackConfiguration& configuration);

Q_SIGNALS:
    void instantlyAddLocationsDisabled(bool disabled);

private:
    RkGeoLocationSettings();

    RkConfigItem<bool> myInstantlyAddLocations;
    RkConfigItem<QString> myDefaultTrackConfiguration;
};
