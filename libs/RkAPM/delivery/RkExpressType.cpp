#include "RkExpressType.h"

#include "RkAPMDataBase.h"

RkExpressType::RkExpressType(const QString& text) : RkEnumWrapper(ExpressableType_UNKNOWN)
{
    myValue = decodeCSV(text);
}

void RkExpressType::fillTable(Table* table) const
{
    table->insert(QString(), ExpressableType_UNKNOWN);
    table->insert(QStringLiteral("0"), ExpressableType_STANDARD);
    table->insert(QStringLiteral("3"), ExpressableType_EXPRESS);
    table->myDefaultKeyword = QStringLiteral("ExpressableType_UNKNOWN");
    table->myDefaultEnum = ExpressableType_UNKNOWN;
}

QString RkExpressType::iconName() const
{
    return matches(ExpressableType_EXPRESS) ? QStringLiteral("ico_express_delivery_checkout") : QString();
}

QString RkExpressType::humanReadableName(const RkShippingGroupId& group) const
{
    return RkAPMDataBase::instance()->humanReadableName(*this, group);
}
