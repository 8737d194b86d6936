#pragma once

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkConnectStrategyEnum : int {
    ConnectStrategy_default = 0,
    ConnectStrategy_menhal_oauth2 = 1,
    ConnectStrategy_trosk_oauth2 = 2,
    ConnectStrategy_larvo_openconnect = 4,
};

// Through whose sign-in the customer logs in.
class RKAPM_EXPORT RkConnectStrategy : public RkEnumWrapper<RkConnectStrategyEnum>
{
public:
    RkConnectStrategy(RkConnectStrategyEnum value = ConnectStrategy_default) : RkEnumWrapper(value) {}
    explicit RkConnectStrategy(const QString& text) : RkEnumWrapper(ConnectStrategy_default)
    {
        myValue = decodeCSV(text);
    }
    void fillTable(Table* table) const override
    {
        table->insert(QStringLiteral("default"), ConnectStrategy_default);
        table->insert(QStringLiteral("menhal-oauth2"), ConnectStrategy_menhal_oauth2);
        table->insert(QStringLiteral("trosk-oauth2"), ConnectStrategy_trosk_oauth2);
        table->insert(QStringLiteral("larvo-openconnect"), ConnectStrategy_larvo_openconnect);
    }
};
