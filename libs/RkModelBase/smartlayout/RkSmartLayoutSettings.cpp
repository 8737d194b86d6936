#include "RkSmartLayoutSettings.h"

#include "RkSettingsLock.h"

RkSmartLayoutSettings::RkSmartLayoutSettings()
    : mySpacingsEnabled(QStringLiteral("EnableSmartLayoutSpacings"), true, false),
      myDropZoneEnabled(QStringLiteral("EnableSmartLayoutDropZoneTemporary"), true, false),
      myDropZoneWhere(QStringLiteral("EnableSmartLayoutDropZoneWhere"),
                      RkSmartLayoutDropTargetRule(SMART_LAYOUT_DROP_TARGET_CONFIGURED_AREAS), false)
{
    loadSettings();
}

void RkSmartLayoutSettings::setSmartLayoutSpacingsEnabled(bool enabled)
{
    mySpacingsEnabled.setValue(enabled);
    saveSettings();
    Q_EMIT smartLayoutSpacingsToggled(enabled);
}

void RkSmartLayoutSettings::setSmartLayoutDropZoneTemporarilyEnabled(bool enabled)
{
    myDropZoneEnabled.setValue(enabled);
    saveSettings();
}

void RkSmartLayoutSettings::setShowDropZoneWhere(const RkSmartLayoutDropTargetRule& rule)
{
    myDropZoneWhere.setValue(rule);
}

void RkSmartLayoutSettings::loadSettings()
{
    RkSettingsLock lock;
    load(&mySpacingsEnabled);
    load(&myDropZoneEnabled);
    const QString text = value(myDropZoneWhere.key(), myDropZoneWhere.defaultValue().encodeCSV(), false);
    myDropZoneWhere.setValue(RkSmartLayoutDropTargetRule(text));
}

void RkSmartLayoutSettings::saveSettings()
{
    RkSettingsLock lock;
    save(mySpacingsEnabled);
    save(myDropZoneEnabled);
    writeEntry(myDropZoneWhere.key(), myDropZoneWhere.value().encodeCSV(), false);
}
