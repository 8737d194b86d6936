#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>

#include "RkGeoLocationExport.h"

// The attribution label of the map data in the bottom right corner of a map image.
class RKGEOLOCATION_EXPORT RkCopyrightRenderer
{
public:
    virtual ~RkCopyrightRenderer() = default;

    QString copyrightText() const;
    QFont copyrightFont(double factor) const;
    QSizeF copyrightTextSize(double factor) const;
    QRectF copyrightRect(const QRect& rect, double factor) const;
    // Below a factor of 0.1 the text would be unreadable: a grey label with a line stands in.
    void renderCopyRight(QImage* image, double factor) const;
};
