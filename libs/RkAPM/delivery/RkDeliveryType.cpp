#include "RkDeliveryType.h"

RkDeliveryType::RkDeliveryType(const QString& text) : RkEnumWrapper(DeliveryType_UNKNOWN)
{
    myValue = decodeCSV(text);
}

void RkDeliveryType::fillTable(Table* table) const
{
    table->insert(QString(), DeliveryType_NONE);
    table->insert(QStringLiteral("0"), DeliveryType_POINT_OF_SALE);
    table->insert(QStringLiteral("1"), DeliveryType_MAIL_ORDER);
    table->myDefaultEnum = DeliveryType_UNKNOWN;
}

QList<RkDeliveryType> RkDeliveryType::allDeliveryTypes()
{
    static const QList<RkDeliveryType> all{RkDeliveryType(DeliveryType_POINT_OF_SALE),
                                           RkDeliveryType(DeliveryType_MAIL_ORDER)};
    return all;
}
