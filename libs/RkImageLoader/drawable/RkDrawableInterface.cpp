#include "RkDrawableInterface.h"

bool RkDrawableInterface::draw(QPainter* painter, const QRectF& target, const RkScalingOption& option) const
{
    return draw(painter, rectF(), target, option);
}
