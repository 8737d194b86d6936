#pragma once

#include "RkDrawableInterface.h"

// A bitmap picture; copies share the pixels until one side changes them.
class RKIMAGELOADER_EXPORT RkDrawableInterfaceQImage : public RkDrawableInterface
{
public:
    explicit RkDrawableInterfaceQImage(const QImage& image = QImage()) : myImage(image) {}

    RkDrawableInterface* clone() const override;
    RkDrawableInterface* scaled(const QSize& size) const override;
    QImage imageScaledToHeight(int height) const override;
    QImage image() const override { return myImage; }
    QByteArray svg() const override;
    using RkDrawableInterface::draw;
    bool draw(QPainter* painter, const QRectF& source, const QRectF& target,
              const RkScalingOption& option) const override;
    QRectF rectF() const override { return QRectF(0, 0, myImage.width(), myImage.height()); }
    bool isNull() const override { return myImage.isNull(); }
    bool hasAlphaChannel() const override { return myImage.hasAlphaChannel(); }
    bool hasAlpha() const override;
    int numBytes() const override;
    void optimizeForDrawing() override;

    // The image in the size by the chosen method; null for "none" and unions.
    static QImage scaleImage(const QImage& image, const QSize& size, const RkScalingOption& option);
    // Own scalers: 32-bit ARGB in, the requested size out.
    static QImage scaleBilinearly(const QImage& image, const QSize& size);
    static QImage scaleBicubicly(const QImage& image, const QSize& size);

private:
    QImage myImage;
};
