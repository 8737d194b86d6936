#pragma once

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkMyAccountStrategyEnum : int {
    MyAccountStrategy_none = 0,
    MyAccountStrategy_default = 1,
    MyAccountStrategy_goto_url = 2,
};

// Where the customer's account page is.
class RKAPM_EXPORT RkMyAccountStrategy : public RkEnumWrapper<RkMyAccountStrategyEnum>
{
public:
    RkMyAccountStrategy(RkMyAccountStrategyEnum value = MyAccountStrategy_default) : RkEnumWrapper(value) {}
    explicit RkMyAccountStrategy(const QString& text) : RkEnumWrapper(MyAccountStrategy_none)
    {
        myValue = decodeCSV(text);
    }
    void fillTable(Table* table) const override
    {
        table->insert(QStringLiteral("default"), MyAccountStrategy_default);
        table->insert(QStringLiteral("goto_url"), MyAccountStrategy_goto_url);
    }
};
