#include "RkEditImageManipulator.h"

QColor RkEditImageManipulator::toGrayscale(const QColor& color)
{
    const int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(grey, grey, grey, color.alpha());
}
