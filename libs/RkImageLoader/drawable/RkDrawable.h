#pragma once

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QImage>
#include <QPixmap>
#include <QRectF>

#include "RkDrawableImpl.h"
#include "RkImageLoaderExport.h"
#include "RkMediaFormat.h"
#include "RkScalingOption.h"

class QPainter;

// Decoded pixels, bitmap or SVG, shared by value. Copies share one body; the
// two changing operations detach first.
class RKIMAGELOADER_EXPORT RkDrawable
{
public:
    RkDrawable();
    RkDrawable(const QImage& image);
    explicit RkDrawable(const QByteArray& svg);
    RkDrawable(const RkDrawable& other) = default;
    RkDrawable(RkDrawable&& other) noexcept = default;
    // Shares a body with *other that no third drawable holds (other detaches
    // first when needed); a null pointer gives an empty drawable.
    explicit RkDrawable(RkDrawable* other);
    explicit RkDrawable(RkDrawableImpl* body);
    virtual ~RkDrawable() = default;
    RkDrawable& operator=(const RkDrawable& other) = default;
    RkDrawable& operator=(RkDrawable&& other) noexcept = default;

    bool draw(QPainter* painter, const QRectF& source, const QRectF& target, const RkScalingOption& option) const;
    QRectF rectF() const;
    QSizeF sizeF() const { return rectF().size(); }
    QSize size() const;
    double widthF() const { return sizeF().width(); }
    double heightF() const { return sizeF().height(); }
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    bool isNull() const;
    bool isVector() const;
    bool isBitmap() const { return !isVector(); }
    bool hasAlphaChannel() const;
    bool hasAlpha() const;
    int numBytes() const;

    QImage image() const;
    QImage imageScaledToHeight(int height) const;
    QByteArray svg() const;
    QPixmap pixmap() const;
    RkDrawable scaled(const QSize& size) const;
    RkMediaFormat bestImageFileFormat() const;

    bool isPlaceholder() const;
    void setIsPlaceholder(bool placeholder);
    void optimizeForDrawing();

    bool operator==(const RkDrawable& other) const;
    bool operator!=(const RkDrawable& other) const { return !(*this == other); }

    // Shorter side at least 8 pixels, longer side below 64 times the shorter.
    static bool isAcceptableSize(const QSize& size);
    // Appends one processing step to the target's "VEBO-ImagePipeline" text.
    static void trackImageChange(const QImage& source, QImage& target, const QString& step);
    static void imageChange(const QImage& image);

private:
    QExplicitlySharedDataPointer<RkDrawableImpl> myImpl;
};
