#pragma once

#include <QDebug>
#include <QExplicitlySharedDataPointer>
#include <QPoint>
#include <QSize>

#include "RkProductBaseExport.h"

class RkMarginsImpl;

// Four margins (top, bottom, left, right) in tenths of a millimetre; never
// changed after construction, so handles simply share them.
class RKPRODUCTBASE_EXPORT RkMargins
{
public:
    RkMargins();
    RkMargins(int top, int bottom, int left, int right);
    RkMargins(int vertical, int horizontal);
    RkMargins(const RkMargins& other);
    RkMargins(RkMargins&& other) noexcept;
    RkMargins& operator=(const RkMargins& other);
    RkMargins& operator=(RkMargins&& other) noexcept;
    ~RkMargins();

    int top() const;
    int bottom() const;
    int left() const;
    int right() const;
    bool allNull() const;
    QSize totalMarginWH() const;
    QPoint topLeft() const;
    QPoint bottomRight() const;
    bool operator==(const RkMargins& other) const;
    bool operator!=(const RkMargins& other) const { return !(*this == other); }

private:
    QExplicitlySharedDataPointer<RkMarginsImpl> d;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkMargins& margins);
