#include "RkIntRange.h"

#include <algorithm>
#include <limits>

#include "RkPlatformIndependent.h"

namespace {
// Exact for every range: up to 2^32 elements.
qint64 exactCount(int minimum, int maximum)
{
    return qint64(maximum) - qint64(minimum) + 1;
}
} // namespace

RkIntRange::RkIntRange(int theMinimum, int theMaximum)
    : RkRange<int>(theMinimum, theMaximum)
{
}

RkIntRange::RkIntRange(const RkRange<int>& range)
    : RkRange<int>(range)
{
}

RkIntRange::~RkIntRange() = default;

RkIntRange RkIntRange::rowsOfImage(const QImage& image)
{
    return RkIntRange(0, image.height() - 1);
}

RkIntRange RkIntRange::columnsOfImage(const QImage& image)
{
    return RkIntRange(0, image.width() - 1);
}

int RkIntRange::countElements() const
{
    return int(std::clamp<qint64>(exactCount(myMinimum, myMaximum), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void RkIntRange::shift(int delta)
{
    myMinimum += delta;
    myMaximum += delta;
}

RkIntRange RkIntRange::shifted(int delta) const
{
    RkIntRange copy(*this);
    copy.shift(delta);
    return copy;
}

void RkIntRange::stretch(int factor)
{
    myMinimum *= factor;
    myMaximum *= factor;
}

RkIntRange RkIntRange::stretched(int factor) const
{
    RkIntRange copy(*this);
    copy.stretch(factor);
    return copy;
}

int RkIntRange::lastIndexEvenIfUnvalid() const
{
    return isValid() ? myMaximum + 1 : myMinimum;
}

QList<int> RkIntRange::enumerate() const
{
    QList<int> values;
    if (myMaximum < myMinimum)
        return values;
    values.reserve(qsizetype(myMaximum) - myMinimum + 1);
    for (qint64 value = myMinimum; value <= myMaximum; ++value)
        values.append(int(value));
    return values;
}

QString RkIntRange::toString() const
{
    return QStringLiteral("%1 ... %2 (%3 elements)").arg(myMinimum).arg(myMaximum).arg(countElements());
}

QString RkIntRange::toLogString() const
{
    return QStringLiteral("FROM:%1 TO:%2").arg(myMinimum).arg(myMaximum);
}

QList<RkIntRange> RkIntRange::splitEvenly(int parts) const
{
    QList<RkIntRange> result;
    // No caller asks for fewer than one part; a negative count is treated like 0.
    if (parts <= 0 || !isValid())
        return result;
    if (parts == 1) {
        result.append(*this);
        return result;
    }
    // In 64 bits: a range may hold more elements than int counts, and its last
    // part may end at the largest int.
    const qint64 count = exactCount(myMinimum, myMaximum);
    if (count > parts) {
        const qint64 quotient = count / parts;
        const qint64 remainder = count % parts;
        qint64 start = myMinimum;
        for (int i = 0; i < parts; ++i) {
            const qint64 size = quotient + (i < remainder ? 1 : 0);
            result.append(RkIntRange(int(start), int(start + size - 1)));
            start += size;
        }
    } else {
        for (qint64 value = myMinimum; value <= myMaximum; ++value)
            result.append(RkIntRange(int(value), int(value)));
    }
    return result;
}

QList<RkIntRange> RkIntRange::splitEvenlyForCpuCores() const
{
    return splitEvenly(2 * RkPlatformIndependent::instance()->numberOfCores());
}
