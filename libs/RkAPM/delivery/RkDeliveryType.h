#pragma once

#include <QList>
#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkDeliveryTypeEnum : int {
    DeliveryType_UNKNOWN = -2,
    DeliveryType_NONE = -1,
    DeliveryType_POINT_OF_SALE = 0,
    DeliveryType_MAIL_ORDER = 1,
};

// How an order reaches the customer: collected at a shop or sent by mail.
class RKAPM_EXPORT RkDeliveryType : public RkEnumWrapper<RkDeliveryTypeEnum>
{
public:
    RkDeliveryType(RkDeliveryTypeEnum value = DeliveryType_UNKNOWN) : RkEnumWrapper(value) {}
    explicit RkDeliveryType(const QString& text);

    bool isValid() const override { return value() != DeliveryType_UNKNOWN; }
    void fillTable(Table* table) const override;

    // Point of sale, then mail order.
    static QList<RkDeliveryType> allDeliveryTypes();
};
