#include "RkFiniteSequence.h"

#include <cmath>

RkFiniteSequence::~RkFiniteSequence() = default;

RkFiniteSequence RkFiniteSequence::create(int count, double value)
{
    RkFiniteSequence result;
    for (int i = 0; i < count; ++i)
        result << value;
    return result;
}

RkFiniteSequence& RkFiniteSequence::operator<<(double value)
{
    mySequence.append(value);
    return *this;
}

double RkFiniteSequence::accumulate() const
{
    double sum = 0;
    for (double value : mySequence)
        sum += value;
    return sum;
}

double RkFiniteSequence::innerSelfProduct() const
{
    double sum = 0;
    for (double value : mySequence)
        sum += value * value;
    return sum;
}

double RkFiniteSequence::average() const
{
    // 0 / 0: not a number for an empty sequence.
    return accumulate() / double(count());
}

double RkFiniteSequence::standardDeviation(double* mean) const
{
    const double theAverage = average();
    if (mean)
        *mean = theAverage;
    const double variance = innerSelfProduct() / double(count()) - theAverage * theAverage;
    // Rounding can push the variance of equal values a hair below 0, and the root of
    // that is not a number; the spread of equal values is 0.
    return std::sqrt(variance < 0 ? 0.0 : variance);
}

RkFiniteSequence RkFiniteSequence::cummulative() const
{
    RkFiniteSequence result;
    double sum = 0;
    for (double value : mySequence) {
        sum += value;
        result << sum;
    }
    return result;
}
