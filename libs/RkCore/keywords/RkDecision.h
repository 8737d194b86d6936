#pragma once

#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// An answer that the user gives once and the program remembers.
enum RkDecisionEnum : int {
    UNDECIDED = 0,
    DECIDE_NO = 1,
    DECIDE_YES = 2,
    DECIDE_OPTION_1 = DECIDE_YES,
    DECIDE_OPTION_2 = 4,
    DECIDE_OPTION_3 = 8,
    DECIDE_OPTION_4 = 16,
    DECIDE_OPTION_5 = 32,
    DONT_ASK_AGAIN = 64,
};

class RKCORE_EXPORT RkDecision : public RkEnumWrapper<RkDecisionEnum>
{
public:
    RkDecision(RkDecisionEnum value = UNDECIDED);
    explicit RkDecision(const QString& text);

    // Yes and the chosen options count as true; no, undecided and
    // "do not ask again" as false. A caller that meets an undecided value
    // uses its own default instead.
    bool toBool() const;
    static RkDecision fromBool(bool yes);
    bool isUndecided() const;
    bool isDecided() const;
    // Yes and no exchanged; every other value unchanged.
    RkDecision inverted() const;

    void fillTable(Table* table) const override;
};
