#pragma once

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkForgottenPasswordStrategyEnum : int {
    ForgottenPasswordStrategy_default = 0,
    ForgottenPasswordStrategy_send_email = 1,
    ForgottenPasswordStrategy_goto_url = 2,
    ForgottenPasswordStrategy_just_press_button = 4,
    ForgottenPasswordStrategy_contact_email = 8,
    ForgottenPasswordStrategy_none = 16,
    ForgottenPasswordStrategy_singleuse = 32,
};

// How registration and forgotten passwords are handled for a partner.
class RKAPM_EXPORT RkForgottenPasswordStrategy : public RkEnumWrapper<RkForgottenPasswordStrategyEnum>
{
public:
    RkForgottenPasswordStrategy(RkForgottenPasswordStrategyEnum value = ForgottenPasswordStrategy_default)
        : RkEnumWrapper(value)
    {
    }
    explicit RkForgottenPasswordStrategy(const QString& text) : RkEnumWrapper(ForgottenPasswordStrategy_default)
    {
        myValue = decodeCSV(text);
    }
    void fillTable(Table* table) const override
    {
        table->insert(QStringLiteral("default"), ForgottenPasswordStrategy_default);
        table->insert(QStringLiteral("send_email"), ForgottenPasswordStrategy_send_email);
        table->insert(QStringLiteral("goto_url"), ForgottenPasswordStrategy_goto_url);
        table->insert(QStringLiteral("just_press_button"), ForgottenPasswordStrategy_just_press_button);
        table->insert(QStringLiteral("contact_email"), ForgottenPasswordStrategy_contact_email);
        table->insert(QStringLiteral("none"), ForgottenPasswordStrategy_none);
        table->insert(QStringLiteral("singleuse"), ForgottenPasswordStrategy_singleuse);
    }
};
