#include "RkAPMConfig.h"

#include "RkDiscountModel.h"

RkAPMConfig::RkAPMConfig() : RkXMLConfig(RkResourceFile(RESOURCE_FILE_APPEARANCE), true) {}

RkOrderSource RkAPMConfig::defaultOrderSource() const
{
    const int input = getIntAttributeOfNode(QStringLiteral("defaultOrderSource"), QStringLiteral("inputSource"), -1);
    const int delivery =
        getIntAttributeOfNode(QStringLiteral("defaultOrderSource"), QStringLiteral("deliveryType"), -1);
    return RkOrderSource(RkInputSource(RkInputSourceEnum(input)), RkDeliveryType(RkDeliveryTypeEnum(delivery)));
}

QStringList RkAPMConfig::supportedDiscountTypes() const
{
    QStringList types;
    const auto& keywords = RkDiscountModel().enumToStringTable()->myEnumToKeyword;
    for (auto it = keywords.constBegin(); it != keywords.constEnd(); ++it)
        if (it.key() != 0)
            types.append(it.value().toUpper());
    return types;
}
