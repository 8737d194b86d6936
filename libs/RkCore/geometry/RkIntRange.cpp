#include "RkIntRange.h"

#include "RkPlatformIndependent.h"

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
    return myMaximum - myMinimum + 1;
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
    const int count = countElements();
    if (count > parts) {
        const int quotient = count / parts;
        const int remainder = count % parts;
        int start = myMinimum;
        for (int i = 0; i < parts; ++i) {
            const int size = quotient + (i < remainder ? 1 : 0);
            result.append(RkIntRange(start, start + size - 1));
            start += size;
        }
    } else {
        for (int value = myMinimum; value <= myMaximum; ++value)
            result.append(RkIntRange(value, value));
    }
    return result;
}

QList<RkIntRange> RkIntRange::splitEvenlyForCpuCores() const
{
    return splitEvenly(2 * RkPlatformIndependent::instance()->numberOfCores());
}
