#include "RkPreferencesGeoLocation.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "RkGeoLocationSettings.h"

RkPreferencesGeoLocation::RkPreferencesGeoLocation(QWidget* parent)
    : RkPreferencesBox(parent, tr("Landkarten"), 0)
{
    setObjectName(QStringLiteral("GeoLocationGroupBox"));
    auto* layout = new QVBoxLayout(this);
    myInstantlyAddLocations = new QCheckBox(
        tr("Wenn man ein Suchergebnis anklickt, soll es direkt in die Liste der Orte eingefügt werden.", "CHECKBOX"),
        this);
    myInstantlyAddLocations->setToolTip(
        tr("Alternativ wird hierfür ein Knopf angeboten, der explizit benutzt werden muss."));
    myInstantlyAddLocations->setObjectName(QStringLiteral("myInstantlyAddLocations"));
    layout->addWidget(myInstantlyAddLocations);
}

void RkPreferencesGeoLocation::readFromConfig()
{
    myInstantlyAddLocations->setChecked(RkGeoLocationSettings::instance()->instantlyAddLocations());
}

void RkPreferencesGeoLocation::writeToConfig()
{
    RkGeoLocationSettings* settings = RkGeoLocationSettings::instance();
    settings->setInstantlyAddLocations(myInstantlyAddLocations->isChecked());
    settings->saveSettings();
}
