#pragma once

#include <QList>

#include "RkCoreExport.h"

// A plain list of numbers with sum, mean and standard deviation.
class RKCORE_EXPORT RkFiniteSequence
{
public:
    RkFiniteSequence() = default;
    virtual ~RkFiniteSequence();
    RkFiniteSequence(const RkFiniteSequence&) = default;
    RkFiniteSequence& operator=(const RkFiniteSequence&) = default;

    static RkFiniteSequence create(int count, double value);

    RkFiniteSequence& operator<<(double value);
    // i must lie in 0 ... count() - 1.
    double at(int i) const { return mySequence.at(i); }
    double& operator[](int i) { return mySequence[i]; }
    int count() const { return int(mySequence.size()); }
    QList<double> sequence() const { return mySequence; }

    double accumulate() const;
    double innerSelfProduct() const;
    // Not a number for an empty sequence.
    double average() const;
    // Population standard deviation; the average is stored in *mean when mean is not null.
    double standardDeviation(double* mean = nullptr) const;
    // Running sums: element i is the sum of elements 0 ... i.
    RkFiniteSequence cummulative() const;

private:
    QList<double> mySequence;
};
