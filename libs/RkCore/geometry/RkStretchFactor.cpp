#include "RkStretchFactor.h"

RkStretchFactor::~RkStretchFactor() = default;

RkStretchFactor RkStretchFactor::forConversion(const QSizeF& from, const QSizeF& to)
{
    return RkStretchFactor(to.width() / from.width(), to.height() / from.height());
}

double RkStretchFactor::min() const
{
    return x() < y() ? x() : y();
}

double RkStretchFactor::max() const
{
    return y() > x() ? y() : x();
}

RkStretchFactor RkStretchFactor::toPropotionalMin() const
{
    const double smaller = min();
    return RkStretchFactor(smaller, smaller);
}

QPointF RkStretchFactor::stretch(const QPointF& point) const
{
    return QPointF(point.x() * x(), point.y() * y());
}

QSizeF RkStretchFactor::stretch(const QSizeF& size) const
{
    return QSizeF(size.width() * x(), size.height() * y());
}

QPointF RkStretchFactor::compress(const QPointF& point) const
{
    return QPointF(point.x() / x(), point.y() / y());
}

QSizeF RkStretchFactor::compress(const QSizeF& size) const
{
    return QSizeF(size.width() / x(), size.height() / y());
}

bool RkStretchFactor::operator==(const RkStretchFactor& other) const
{
    // The framework's point equality: relative for ordinary values, absolute next to 0.
    return myFactor == other.myFactor;
}
