#include "RkMargins.h"

#include "RkMarginsImpl.h"

namespace {
const RkMarginsImpl& zero()
{
    static const RkMarginsImpl theZero(0, 0, 0, 0);
    return theZero;
}
} // namespace

RkMargins::RkMargins() : d(new RkMarginsImpl(0, 0, 0, 0)) {}

RkMargins::RkMargins(int top, int bottom, int left, int right) : d(new RkMarginsImpl(top, bottom, left, right)) {}

RkMargins::RkMargins(int vertical, int horizontal)
    : d(new RkMarginsImpl(vertical, vertical, horizontal, horizontal))
{
}

RkMargins::RkMargins(const RkMargins& other) = default;
RkMargins::RkMargins(RkMargins&& other) noexcept = default;
RkMargins& RkMargins::operator=(const RkMargins& other) = default;
RkMargins& RkMargins::operator=(RkMargins&& other) noexcept = default;
RkMargins::~RkMargins() = default;

// A moved-from handle reads as zero margins.
int RkMargins::top() const { return (d ? *d : zero()).myTop; }
int RkMargins::bottom() const { return (d ? *d : zero()).myBottom; }
int RkMargins::left() const { return (d ? *d : zero()).myLeft; }
int RkMargins::right() const { return (d ? *d : zero()).myRight; }

bool RkMargins::allNull() const
{
    return top() == 0 && bottom() == 0 && left() == 0 && right() == 0;
}

QSize RkMargins::totalMarginWH() const
{
    return QSize(left() + right(), top() + bottom());
}

QPoint RkMargins::topLeft() const
{
    return QPoint(left(), top());
}

QPoint RkMargins::bottomRight() const
{
    return QPoint(right(), bottom());
}

bool RkMargins::operator==(const RkMargins& other) const
{
    if (d == other.d)
        return true;
    return top() == other.top() && bottom() == other.bottom() && left() == other.left() && right() == other.right();
}

QDebug operator<<(QDebug debug, const RkMargins& margins)
{
    debug << "RkMargins: left:" << margins.left() << "top:" << margins.top() << "right:" << margins.right()
          << "bottom:" << margins.bottom();
    return debug;
}
