#pragma once

#include <QDebug>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include "RkMargins.h"
#include "RkProductBaseExport.h"

// The usable print area of a page, the bleed around it and, for products with
// a slipcase, the usable size of the slipcase cover.
class RKPRODUCTBASE_EXPORT RkPageSizeSpec
{
public:
    RkPageSizeSpec(const QSize& usableSize = QSize(), const RkMargins& bleedMargins = RkMargins());

    QSize usableSize() const { return myUsableSize; }
    void setUsableSize(const QSize& size) { myUsableSize = size; }
    RkMargins bleedMargins() const { return myBleedMargins; }
    QSize totalSize() const;
    QPoint topLeftOffsetOfUsablePrintArea() const;
    QSize usableSlipcaseCoverSize() const { return myUsableSlipcaseCoverSize; }
    void setUsableSlipcaseCoverSize(const QSize& size) { myUsableSlipcaseCoverSize = size; }
    QPointF slipcaseTranslationPoint() const;
    bool operator==(const RkPageSizeSpec& other) const;
    bool operator!=(const RkPageSizeSpec& other) const { return !(*this == other); }

private:
    QSize myUsableSize;
    RkMargins myBleedMargins;
    QSize myUsableSlipcaseCoverSize{-1, -1};
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkPageSizeSpec& pageSize);
