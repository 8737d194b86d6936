#include "RkBugFixSettingsBase.h"

#include "RkSettingsLock.h"

RkBugFixSettingsBase::RkBugFixSettingsBase(QObject* parent) : RkSettings(parent) {}

QString RkBugFixSettingsBase::identifierForRule(int rule)
{
    return QStringLiteral("rule_%1_already_applied").arg(rule);
}

bool RkBugFixSettingsBase::alreadyAppliedThisRule(int rule)
{
    RkSettingsLock lock;
    return readBoolEntry(identifierForRule(rule), false, false);
}

bool RkBugFixSettingsBase::applyStartupRule(int rule)
{
    if (alreadyAppliedThisRule(rule))
        return false;
    // The rule's own work runs outside the lock; the settings it reaches lock themselves.
    applyStartupRuleForApplication(rule);
    RkSettingsLock lock;
    writeEntry(identifierForRule(rule), true, false);
    return true;
}
