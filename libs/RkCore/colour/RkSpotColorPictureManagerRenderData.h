#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include "RkSpotColor.h"

// What every canvas layer of a spot-colour painting is computed from; shared
// read-only by the layers that run side by side.
struct RkSpotColorPictureManagerRenderData
{
    RkSpotColor spotColor;
    double tilt = 0.0;
    QImage stencil;
    QRectF rect;
    int devicePixelRatio = 1;
    QSize size;
    bool isEmbossing = false;
    double rimOffset = 0.0;
};
