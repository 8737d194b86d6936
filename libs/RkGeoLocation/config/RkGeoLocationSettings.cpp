#include "RkGeoLocationSettings.h"

#include "RkSettingsLock.h"

RkGeoLocationSettings::RkGeoLocationSettings()
    : myInstantlyAddLocations(QStringLiteral("instantlyAddLocations"), true),
      myDefaultTrackConfiguration(QStringLiteral("defaultTrackConfiguration"),
                                  RkGPXTrackConfiguration::defaultValue().serialize())
{
}

void RkGeoLocationSettings::loadSettings()
{
    {
        RkSettingsLock lock;
        load(&myInstantlyAddLocations);
        load(&myDefaultTrackConfiguration);
    }
    // New tracks always start by recognising their shape.
    RkGPXTrackConfiguration configuration = defaultTrackConfiguration();
    configuration.setTrackShape(GPX_SHAPE_AUTO);
    setDefaultTrackConfiguration(configuration);
}

void RkGeoLocationSettings::saveSettings()
{
    RkSettingsLock lock;
    save(myInstantlyAddLocations);
    save(myDefaultTrackConfiguration);
}

void RkGeoLocationSettings::setInstantlyAddLocations(bool on)
{
    if (myInstantlyAddLocations.setValue(on))
        emit instantlyAddLocationsDisabled(!on);
}

RkGPXTrackConfiguration RkGeoLocationSettings::defaultTrackConfiguration() const
{
    return RkGPXTrackConfiguration::deserialize(myDefaultTrackConfiguration.value());
}

void RkGeoLocationSettings::setDefaultTrackConfiguration(const RkGPXTrackConfiguration& configuration)
{
    if (myDefaultTrackConfiguration.setValue(configuration.serialize()))
        saveSettings();
}
