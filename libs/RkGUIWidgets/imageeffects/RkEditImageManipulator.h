#pragma once

#include <QColor>

#include "RkGUIWidgetsExport.h"

// Colour conversions of the image editing tools.
class RKGUIWIDGETS_EXPORT RkEditImageManipulator
{
public:
    // The grey of the colour with integer weights 11:16:5 of red, green and
    // blue; the alpha stays.
    static QColor toGrayscale(const QColor& color);
};
