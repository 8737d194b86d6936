#include "RkImageBackgroundPosition.h"

#include "RkPageAlignment.h"

RkImageBackgroundPosition::RkImageBackgroundPosition(RkImageBackgroundPositionEnum value) : RkEnumWrapper(value) {}

RkImageBackgroundPosition::RkImageBackgroundPosition(const QString& text) : RkEnumWrapper(BUNDLE)
{
    myValue = decodeCSV(text);
}

RkImageBackgroundPosition::RkImageBackgroundPosition(const RkPageAlignment& alignment, bool wholeSpread)
    : RkEnumWrapper(BUNDLE)
{
    myValue = detectPosition(alignment, wholeSpread);
}

void RkImageBackgroundPosition::fillTable(Table* table) const
{
    table->insert(QStringLiteral("LEFT_OR_TOP"), LEFT_OR_TOP);
    table->insert(QStringLiteral("RIGHT_OR_BOTTOM"), RIGHT_OR_BOTTOM);
    table->insert(QStringLiteral("CENTER_OR_SPINE"), CENTER_OR_SPINE);
    table->insert(QStringLiteral("BUNDLE"), BUNDLE);
    table->myDefaultEnum = BUNDLE;
}

RkImageBackgroundPositionEnum RkImageBackgroundPosition::detectPosition(const RkPageAlignment& alignment,
                                                                        bool wholeSpread) const
{
    if (wholeSpread)
        return BUNDLE;
    switch (alignment.value()) {
    case PageAlignmentLeft:
    case PageAlignmentTop:
        return LEFT_OR_TOP;
    case PageAlignmentRight:
    case PageAlignmentBottom:
        return RIGHT_OR_BOTTOM;
    default:
        return BUNDLE;
    }
}
