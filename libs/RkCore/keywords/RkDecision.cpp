#include "RkDecision.h"

RkDecision::RkDecision(RkDecisionEnum value) : RkEnumWrapper(value) {}

RkDecision::RkDecision(const QString& text) : RkEnumWrapper(UNDECIDED)
{
    setValue(text);
}

void RkDecision::fillTable(Table* table) const
{
    // The digits read answers that were stored as numbers.
    table->insert(QStringLiteral("UNDECIDED"), UNDECIDED);
    table->insert(QString(), UNDECIDED);
    table->insert(QStringLiteral("0"), UNDECIDED);
    table->insert(QStringLiteral("DECIDE_NO"), DECIDE_NO);
    table->insert(QStringLiteral("2"), DECIDE_NO);
    table->insert(QStringLiteral("DECIDE_YES"), DECIDE_YES);
    table->insert(QStringLiteral("1"), DECIDE_YES);
    table->insert(QStringLiteral("DECIDE_OPTION_1"), DECIDE_OPTION_1);
    table->insert(QStringLiteral("DECIDE_OPTION_2"), DECIDE_OPTION_2);
    table->insert(QStringLiteral("DECIDE_OPTION_3"), DECIDE_OPTION_3);
    table->insert(QStringLiteral("DECIDE_OPTION_4"), DECIDE_OPTION_4);
    table->insert(QStringLiteral("DECIDE_OPTION_5"), DECIDE_OPTION_5);
    table->insert(QStringLiteral("DONT_ASK_AGAIN"), DONT_ASK_AGAIN);
    table->insert(QStringLiteral("4"), DONT_ASK_AGAIN);
}

bool RkDecision::toBool() const
{
    switch (value()) {
    case DECIDE_YES:
    case DECIDE_OPTION_2:
    case DECIDE_OPTION_3:
    case DECIDE_OPTION_4:
    case DECIDE_OPTION_5:
        return true;
    default:
        return false;
    }
}

RkDecision RkDecision::fromBool(bool yes)
{
    return RkDecision(yes ? DECIDE_YES : DECIDE_NO);
}

bool RkDecision::isUndecided() const
{
    return value() == UNDECIDED;
}

bool RkDecision::isDecided() const
{
    return value() != UNDECIDED;
}

RkDecision RkDecision::inverted() const
{
    if (value() == DECIDE_YES)
        return RkDecision(DECIDE_NO);
    if (value() == DECIDE_NO)
        return RkDecision(DECIDE_YES);
    return *this;
}
