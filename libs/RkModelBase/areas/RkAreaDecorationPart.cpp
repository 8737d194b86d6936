#include "RkAreaDecorationPart.h"

RkAreaDecorationPart::RkAreaDecorationPart(RkAreaDecorationPartEnum value) : RkEnumWrapper(value) {}

RkAreaDecorationPart::RkAreaDecorationPart(const QString& text) : RkEnumWrapper(DecorationPartNone)
{
    myValue = decodeCSV(text);
}

RkAreaDecorationPart::RkAreaDecorationPart(const RkAreaAbility& abilities) : RkEnumWrapper(DecorationPartNone)
{
    myValue = associatedPart(abilities);
}

void RkAreaDecorationPart::fillTable(Table* table) const
{
    table->insert(QString(), DecorationPartNone);
    table->insert(QStringLiteral("decorationBorder"), DecorationPartBorder);
    table->insert(QStringLiteral("decorationShadow"), DecorationPartShadow);
    table->insert(QStringLiteral("decorationAlpha"), DecorationPartAlpha);
    table->insert(QStringLiteral("decorationSpotColor"), DecorationPartSpotColor);
    table->insert(QStringLiteral("decorationCorner"), DecorationPartCorner);
    table->insert(QStringLiteral("decorationTextArt"), DecorationPartTextArt);
    table->insert(QStringLiteral("decorationFrameBounds"), DecorationPartFrameBounds);
    table->myDefaultEnum = DecorationPartNone;
}

RkAreaAbility RkAreaDecorationPart::associatedAbility() const
{
    switch (myValue) {
    case DecorationPartBorder:
        return ABILITY_HAVE_BORDER;
    case DecorationPartShadow:
        return ABILITY_HAVE_SHADOW;
    case DecorationPartAlpha:
        return ABILITY_HAVE_TRANSPARENCY;
    case DecorationPartSpotColor:
        return ABILITY_HAVE_SPOT_COLOR;
    case DecorationPartCorner:
        return ABILITY_HAVE_SHAPE;
    case DecorationPartTextArt:
        return ABILITY_HAVE_TEXTART;
    default:
        return ABILITY_NONE;
    }
}

RkAreaDecorationPartEnum RkAreaDecorationPart::associatedPart(const RkAreaAbility& abilities) const
{
    int result = 0;
    for (RkAreaAbilityEnum bit : abilities.splitToBitsSorted()) {
        switch (bit) {
        case ABILITY_HAVE_BORDER:
            result |= DecorationPartBorder;
            break;
        case ABILITY_HAVE_SHADOW:
            result |= DecorationPartShadow;
            break;
        case ABILITY_HAVE_TRANSPARENCY:
            result |= DecorationPartAlpha;
            break;
        case ABILITY_HAVE_SPOT_COLOR:
            result |= DecorationPartSpotColor;
            break;
        case ABILITY_HAVE_SHAPE:
            result |= DecorationPartCorner;
            break;
        case ABILITY_HAVE_TEXTART:
            result |= DecorationPartTextArt;
            break;
        default:
            break;
        }
    }
    return RkAreaDecorationPartEnum(result);
}

QSet<RkAreaDecorationPartEnum> RkAreaDecorationPart::allDecorationParts()
{
    return RkAreaDecorationPart(DecorationPartAll).splitToBits();
}
