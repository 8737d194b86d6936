#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "RkCoreExport.h"
#include "RkRange.h"

// A closed range of integers: rows and columns of images, index ranges shared out
// over processor cores, offered font sizes.
class RKCORE_EXPORT RkIntRange : public RkRange<int>
{
public:
    RkIntRange() = default;
    RkIntRange(int theMinimum, int theMaximum);
    RkIntRange(const RkRange<int>& range);
    ~RkIntRange() override;

    static RkIntRange rowsOfImage(const QImage& image);
    static RkIntRange columnsOfImage(const QImage& image);

    // maximum - minimum + 1; 0 or negative for an invalid range. Clamped to the
    // range of int: a range over all ints has 2^32 elements.
    int countElements() const;
    void shift(int delta);
    RkIntRange shifted(int delta) const;
    void stretch(int factor);
    RkIntRange stretched(int factor) const;
    // One past the end of a valid range, else the minimum: a loop from the minimum up
    // to this value, exclusive, visits every element of a valid range and none otherwise.
    int lastIndexEvenIfUnvalid() const;
    QList<int> enumerate() const;
    QString toString() const;
    QString toLogString() const;

    // Consecutive ranges covering this one, the first ones one element larger when the
    // count does not divide evenly; a single element each when there are fewer elements than parts.
    QList<RkIntRange> splitEvenly(int parts) const;
    QList<RkIntRange> splitEvenlyForCpuCores() const;
};
