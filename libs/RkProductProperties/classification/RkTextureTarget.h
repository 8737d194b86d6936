#pragma once

#include <QRectF>
#include <QString>

// One place on the texture of a 3-D preview and the product page drawn there.
struct RkTextureTarget
{
    int page = 0;
    QString name;
    QRectF rectangle;
};
