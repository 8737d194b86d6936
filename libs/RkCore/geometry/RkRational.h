#pragma once

#include <QString>
#include <QtGlobal>

#include "RkCoreExport.h"

// An exact fraction of two 32-bit integers, as photo metadata and crop aspect
// ratios use it. Nothing reduces or normalises the sign on its own: 2/4 stays
// 2/4 until reduce() is called.
class RKCORE_EXPORT RkRational
{
public:
    RkRational(qint32 numerator, qint32 denominator);

    qint32 numerator() const { return myNumerator; }
    qint32 denominator() const { return myDenominator; }
    qint64 num64() const { return myNumerator; }
    qint64 den64() const { return myDenominator; }
    double value() const;
    bool isValid() const { return myDenominator != 0; }

    // Equal by cross multiplication, so 1/2 equals 2/4 and invalid ones equal each other.
    bool operator==(const RkRational& other) const;
    bool operator!=(const RkRational& other) const { return !(*this == other); }
    RkRational operator*(const RkRational& other) const;
    RkRational operator/(const RkRational& other) const;
    RkRational operator+(const RkRational& other) const;
    RkRational operator-(const RkRational& other) const;

    static qint64 greatestCommonDivisor(qint64 a, qint64 b);
    static qint64 leastCommonMultiple(qint64 a, qint64 b);

    void reduce();
    RkRational reduced() const;
    qint32 findNumeratorForDenominator(qint32 denominator) const;
    RkRational toDenominator(qint32 denominator) const;

    // The best fraction for value whose denominator stays below maxDenominator
    // (continued fractions with a final semiconvergent).
    static void approximateRational(double value, qint64 maxDenominator, qint64* numerator, qint64* denominator);
    static RkRational approximate(double value, int maxDenominator);

    // Reads "numerator/denominator" with blanks around the parts; anything
    // else gives defaultValue. ok tells whether the text had that form.
    static RkRational fromString(const QString& text, const RkRational& defaultValue, bool* ok = nullptr);
    QString toString() const;

private:
    qint32 myNumerator;
    qint32 myDenominator;
};
