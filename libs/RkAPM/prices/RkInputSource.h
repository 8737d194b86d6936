#pragma once

#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkInputSourceEnum : int {
    InputSource_NONE = -1,
    InputSource_ONLINE = 0,
    InputSource_CD = 1,
};

// How an order reaches the service: over the network, or on a disc handed in at a shop.
class RKAPM_EXPORT RkInputSource : public RkEnumWrapper<RkInputSourceEnum>
{
public:
    RkInputSource(RkInputSourceEnum value = InputSource_NONE) : RkEnumWrapper(value) {}
    explicit RkInputSource(const QString& text);

    void fillTable(Table* table) const override;
};
