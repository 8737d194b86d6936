#include "RkProductCoordinates.h"

namespace {
int evenLength(double length)
{
    int units = qRound(length / 10.0 * 100.0);
    if (units % 2 != 0)
        units += 1;
    return units < 2 ? 2 : units;
}
} // namespace

int RkProductCoordinates::posWidth(const QRectF& rect)
{
    return evenLength(rect.width());
}

int RkProductCoordinates::posHeight(const QRectF& rect)
{
    return evenLength(rect.height());
}

int RkProductCoordinates::posX(const QRectF& rect)
{
    return qRound((0.5 * rect.width() + rect.x()) / 10.0 * 100.0);
}

int RkProductCoordinates::posY(const QRectF& rect)
{
    return qRound((0.5 * rect.height() + rect.y()) / 10.0 * 100.0);
}
