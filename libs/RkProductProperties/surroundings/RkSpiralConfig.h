#pragma once

#include <QDomElement>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include "RkProductPropertiesExport.h"

// The wire spiral of a surrounding: a strip of loop images, horizontal or
// vertical, with a gap where the hanger hook sits, and the hook itself.
class RKPRODUCTPROPERTIES_EXPORT RkSpiralConfig
{
public:
    RkSpiralConfig() = default;
    explicit RkSpiralConfig(const QDomElement& element);
    virtual ~RkSpiralConfig() = default;
    RkSpiralConfig(const RkSpiralConfig&) = default;
    RkSpiralConfig& operator=(const RkSpiralConfig&) = default;

    bool operator==(const RkSpiralConfig& other) const;
    bool operator!=(const RkSpiralConfig& other) const { return !(*this == other); }
    void setSpiralColor(const QString& color);
    bool hasSpiral() const { return mySpiralCount > 0; }
    int spiralCount() const { return mySpiralCount; }
    int hookWidth() const { return myHookWidth; }
    int hookHeight() const { return myHookHeight; }
    bool hasHook() const { return myHookWidth != 0 && myHookHeight != 0; }
    QString loopImageName() const { return myLoopImageName; }
    QSize spiralSize(Qt::Orientation orientation) const;

    // The loop image from the thumbnails folder. The name comes from a product
    // description, so only a plain file name inside that folder is loaded.
    QImage bindingLoopImage() const;
    QImage spiralBindingLoopHorizontal(int loops) const;
    QImage spiralBindingLoopVertical(int loops) const;
    QImage spiralImage(Qt::Orientation orientation) const;
    QImage spiralHookImage() const;

private:
    mutable QImage myLoopImage;
    mutable QImage myHookImage;
    int mySpiralCount = 0;
    int myHookWidth = 0;
    int myHookHeight = 0;
    int myLoopHeight = 0;
    int myLoopWidth = 0;
    int myLoopDistance = 0;
    QString myLoopImageName;
    QHash<QString, QString> myLoopImagesByColor;
};
