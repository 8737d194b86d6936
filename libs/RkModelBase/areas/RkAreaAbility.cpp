#include "RkAreaAbility.h"

RkAreaAbility::RkAreaAbility(RkAreaAbilityEnum value) : RkEnumWrapper(value) {}

RkAreaAbility::RkAreaAbility(const QString& text) : RkEnumWrapper(ABILITY_NONE)
{
    myValue = decodeCSV(text);
}

void RkAreaAbility::fillTable(Table* table) const
{
    table->insert(QStringLiteral("ABILITY_NONE"), ABILITY_NONE);
    table->insert(QStringLiteral("ABILITY_RESIZE_PROPORTIONAL"), ABILITY_RESIZE_PROPORTIONAL);
    table->insert(QStringLiteral("ABILITY_RESIZE_ANTI_PROPORTIONAL"), ABILITY_RESIZE_ANTI_PROPORTIONAL);
    table->insert(QStringLiteral("ABILITY_RESIZE_KEEP_PROPORTION"), ABILITY_RESIZE_KEEP_PROPORTION);
    table->insert(QStringLiteral("ABILITY_MOVE"), ABILITY_MOVE);
    table->insert(QStringLiteral("ABILITY_ROTATE"), ABILITY_ROTATE);
    table->insert(QStringLiteral("ABILITY_CREATE_AREA"), ABILITY_CREATE_AREA);
    table->insert(QStringLiteral("ABILITY_REMOVE"), ABILITY_REMOVE);
    table->insert(QStringLiteral("ABILITY_COPY"), ABILITY_COPY);
    table->insert(QStringLiteral("ABILITY_HAVE_BORDER"), ABILITY_HAVE_BORDER);
    table->insert(QStringLiteral("ABILITY_HAVE_SHADOW"), ABILITY_HAVE_SHADOW);
    table->insert(QStringLiteral("ABILITY_ALLOWS_CONTENT_SWAP"), ABILITY_ALLOWS_CONTENT_SWAP);
    table->insert(QStringLiteral("ABILITY_ABO"), ABILITY_ABO);
    table->insert(QStringLiteral("ABILITY_RAK"), ABILITY_RAK);
    table->insert(QStringLiteral("ABILITY_HAVE_PASSEPARTOUT"), ABILITY_HAVE_PASSEPARTOUT);
    table->insert(QStringLiteral("ABILITY_IS_NAILED_TO_SPINE"), ABILITY_IS_NAILED_TO_SPINE);
    table->insert(QStringLiteral("ABILITY_ROTATE_CONTENT"), ABILITY_ROTATE_CONTENT);
    table->insert(QStringLiteral("ABILITY_HAVE_TRANSPARENCY"), ABILITY_HAVE_TRANSPARENCY);
    table->insert(QStringLiteral("ABILITY_HAVE_SHAPE"), ABILITY_HAVE_SHAPE);
    table->insert(QStringLiteral("ABILITY_HAVE_SPOT_COLOR"), ABILITY_HAVE_SPOT_COLOR);
    table->insert(QStringLiteral("ABILITY_ENABLE_CONTENT_CHANGE"), ABILITY_ENABLE_CONTENT_CHANGE);
    table->insert(QStringLiteral("ABILITY_HAVE_TEXTART"), ABILITY_HAVE_TEXTART);
    table->myDefaultEnum = ABILITY_NONE;
}

bool RkAreaAbility::resizable() const
{
    return matches(RkAreaAbilityEnum(ABILITY_RESIZE_PROPORTIONAL | ABILITY_RESIZE_ANTI_PROPORTIONAL));
}

bool RkAreaAbility::resizeProportional() const
{
    return containsAll(RkAreaAbilityEnum(ABILITY_RESIZE_PROPORTIONAL | ABILITY_RESIZE_KEEP_PROPORTION));
}

bool RkAreaAbility::resizeOnlyProportional() const
{
    return matches(ABILITY_RESIZE_PROPORTIONAL) && !matches(ABILITY_RESIZE_ANTI_PROPORTIONAL);
}

RkAreaAbility RkAreaAbility::inverted() const
{
    return RkAreaAbilityEnum(int(myValue) ^ int(ABILITY_ALL));
}

RkAreaAbility RkAreaAbility::build(bool border, bool shadow)
{
    return RkAreaAbilityEnum((border ? ABILITY_HAVE_BORDER : 0) | (shadow ? ABILITY_HAVE_SHADOW : 0));
}

RkAreaAbility RkAreaAbility::build(const RkAreaType& type)
{
    switch (type.value()) {
    case AreaTypeImage:
        return RkAreaAbilityEnum(0x67BFFB);
    case AreaTypeImageBackground:
    case AreaTypeBackground:
        return RkAreaAbilityEnum(0x2498E0);
    case AreaTypeText:
        return RkAreaAbilityEnum(0x6503FB);
    case AreaTypeCalendarium:
        return RkAreaAbilityEnum(0x21009B);
    case AreaTypeClipart:
        return RkAreaAbilityEnum(0x2503FF);
    case AreaTypeSpineLogo:
        return RkAreaAbilityEnum(0x204050);
    case AreaTypeSvg:
        return RkAreaAbilityEnum(0x2000FB);
    case AreaTypeQrCode:
        return RkAreaAbilityEnum(0x2000E9);
    case AreaTypeSpineText:
        return RkAreaAbilityEnum(0x204010);
    case AreaTypeOsm:
        return RkAreaAbilityEnum(0x6323FB);
    case AreaTypeSmartLayout:
        return RkAreaAbilityEnum(0x2084FB);
    case AreaTypeVeboBackground:
        return ABILITY_CREATE_AREA;
    default:
        return RkAreaAbilityEnum(ABILITY_CREATE_AREA | ABILITY_REMOVE | ABILITY_COPY);
    }
}

bool RkAreaAbility::could(const RkAreaType& type, const RkAreaAbility& abilities)
{
    return build(type).matches(abilities);
}
