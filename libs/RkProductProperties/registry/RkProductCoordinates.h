#pragma once

#include <QRectF>

#include "RkProductPropertiesExport.h"

// Turns page rectangles (tenths of a millimetre) into the whole-number
// production coordinates of order positions (100 units per millimetre).
class RKPRODUCTPROPERTIES_EXPORT RkProductCoordinates
{
public:
    static int productionUPM() { return 100; }
    static int posWidth(const QRectF& rect);
    static int posHeight(const QRectF& rect);
    static int posX(const QRectF& rect);
    static int posY(const QRectF& rect);
    static double posWidthMM(const QRectF& rect) { return posWidth(rect) / 100.0; }
    static double posHeightMM(const QRectF& rect) { return posHeight(rect) / 100.0; }
    static double posXMM(const QRectF& rect) { return posX(rect) / 100.0; }
    static double posYMM(const QRectF& rect) { return posY(rect) / 100.0; }
};
