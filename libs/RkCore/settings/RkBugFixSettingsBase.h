#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkSettings.h"

// The numbered one-time start-up rules: each rule runs at most once per
// settings store. Every program derives its own singleton and does the
// rules' work in applyStartupRuleForApplication().
class RKCORE_EXPORT RkBugFixSettingsBase : public RkSettings
{
    Q_OBJECT

public:
    explicit RkBugFixSettingsBase(QObject* parent = nullptr);

    static QString identifierForRule(int rule);
    bool alreadyAppliedThisRule(int rule);
    // True when the rule ran now, false when it had run before.
    bool applyStartupRule(int rule);

    virtual void applyStartupRuleForApplication(int rule) = 0;
};
