#include "RkBorderPosition.h"

RkBorderPosition::RkBorderPosition(RkBorderPositionEnum value) : RkEnumWrapper(value) {}

RkBorderPosition::RkBorderPosition(const QString& text) : RkEnumWrapper(BorderPositionNone)
{
    myValue = decodeCSV(text);
}

void RkBorderPosition::fillTable(Table* table) const
{
    table->insert(QStringLiteral("outside"), BorderPositionOutside);
    table->insert(QStringLiteral("outsideWithGap"), BorderPositionOutsideWithGap);
    table->insert(QStringLiteral("inside"), BorderPositionInside);
    table->insert(QStringLiteral("insideWithGap"), BorderPositionInsideWithGap);
    table->insert(QStringLiteral("centered"), BorderPositionCentered);
}

RkDistance RkBorderPosition::offset(const RkDistance& d, const RkDistance& overlap) const
{
    switch (myValue) {
    case BorderPositionInside:
        return -overlap;
    case BorderPositionInsideWithGap:
        return RkDistance();
    case BorderPositionCentered:
        return -d / 2.0;
    default:
        return overlap - d;
    }
}

double RkBorderPosition::outsideFactor() const
{
    switch (myValue) {
    case BorderPositionInside:
    case BorderPositionInsideWithGap:
        return 0.0;
    case BorderPositionCentered:
        return 0.5;
    default:
        return 1.0;
    }
}

RkBorderPosition RkBorderPosition::fromOffset(const RkDistance& offset, const RkDistance& width)
{
    const double r = 10.0 * (offset / width);
    if (r < -6)
        return BorderPositionOutside;
    if (r > -4)
        return BorderPositionInside;
    return BorderPositionCentered;
}

RkBorderPosition RkBorderPosition::adaptToOffset() const
{
    if (myValue == BorderPositionOutside)
        return BorderPositionOutsideWithGap;
    if (myValue == BorderPositionInside)
        return BorderPositionInsideWithGap;
    return *this;
}
