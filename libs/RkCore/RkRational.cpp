#include "RkRational.h"

#include "RkRegularExpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

RkRational::RkRational(qint32 numerator, qint32 denominator) : myNumerator(numerator), myDenominator(denominator) {}

double RkRational::value() const
{
    return double(myNumerator) / double(myDenominator);
}

bool RkRational::operator==(const RkRational& other) const
{
    if (isValid() != other.isValid())
        return false;
    return num64() * other.den64() == other.num64() * den64();
}

RkRational RkRational::operator*(const RkRational& other) const
{
    return RkRational(qint32(num64() * other.num64()), qint32(den64() * other.den64()));
}

RkRational RkRational::operator/(const RkRational& other) const
{
    return RkRational(qint32(num64() * other.den64()), qint32(den64() * other.num64()));
}

RkRational RkRational::operator+(const RkRational& other) const
{
    const qint32 common = qint32(leastCommonMultiple(myDenominator, other.myDenominator));
    return RkRational(findNumeratorForDenominator(common) + other.findNumeratorForDenominator(common), common);
}

RkRational RkRational::operator-(const RkRational& other) const
{
    const qint32 common = qint32(leastCommonMultiple(myDenominator, other.myDenominator));
    return RkRational(findNumeratorForDenominator(common) - other.findNumeratorForDenominator(common), common);
}

qint64 RkRational::greatestCommonDivisor(qint64 a, qint64 b)
{
    // The truncating remainder lets the sign follow the operands: gcd(-6, 4) is -2.
    while (b != 0) {
        if (b == -1) // a % -1 is 0 but overflows for the lowest 64-bit value
            return -1;
        const qint64 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

qint64 RkRational::leastCommonMultiple(qint64 a, qint64 b)
{
    const qint64 divisor = greatestCommonDivisor(a, b);
    if (divisor == 0) // both 0
        return 0;
    return a * b / divisor;
}

void RkRational::reduce()
{
    if (!isValid())
        return;
    const qint64 divisor = greatestCommonDivisor(myNumerator, myDenominator);
    myNumerator = qint32(num64() / divisor);
    myDenominator = qint32(den64() / divisor);
}

RkRational RkRational::reduced() const
{
    RkRational copy(*this);
    copy.reduce();
    return copy;
}

qint32 RkRational::findNumeratorForDenominator(qint32 denominator) const
{
    if (!isValid())
        return 0; // no sensible numerator for an invalid fraction
    return qint32(qint64(denominator) * num64() / den64());
}

RkRational RkRational::toDenominator(qint32 denominator) const
{
    return RkRational(findNumeratorForDenominator(denominator), denominator);
}

void RkRational::approximateRational(double value, qint64 maxDenominator, qint64* numerator, qint64* denominator)
{
    qint64 resultNumerator = 0;
    qint64 resultDenominator = 1;
    // Values beyond this bound have no fractional part worth approximating and
    // would not fit the integer arithmetic below.
    constexpr double bound = 4611686018427387904.0; // 2^62
    if (!std::isfinite(value)) {
        // not settled: an infinity or not-a-number becomes 0/1
    } else if (maxDenominator <= 1) {
        resultNumerator = qint64(std::clamp(std::trunc(value), -bound, bound));
    } else {
        const bool negative = value < 0;
        double v = std::min(std::fabs(value), bound);
        // |value| = d / n exactly, as long as the doublings reach an integer.
        qint64 n = 1;
        for (int doublings = 0; v != std::floor(v) && doublings < 62 && v * 2 < bound; ++doublings) {
            v *= 2;
            n *= 2;
        }
        qint64 d = qint64(std::floor(v));

        __int128 h0 = 0, h1 = 1, k0 = 1, k1 = 0;
        for (int i = 0; i < 64; ++i) {
            const qint64 a = n != 0 ? d / n : 0;
            if (i > 0 && a == 0)
                break;
            const qint64 rest = n != 0 ? d % n : 0;
            d = n;
            n = rest;
            if (k1 * a + k0 >= maxDenominator) {
                const __int128 x = k1 != 0 ? (maxDenominator - k0) / k1 : 0;
                if (2 * x >= a || k1 >= maxDenominator) {
                    h1 = h0 + x * h1;
                    k1 = k0 + x * k1;
                }
                break;
            }
            const __int128 h2 = a * h1 + h0;
            const __int128 k2 = a * k1 + k0;
            h0 = h1;
            h1 = h2;
            k0 = k1;
            k1 = k2;
        }
        resultNumerator = negative ? -qint64(h1) : qint64(h1);
        resultDenominator = qint64(k1);
    }
    if (numerator)
        *numerator = resultNumerator;
    if (denominator)
        *denominator = resultDenominator;
}

RkRational RkRational::approximate(double value, int maxDenominator)
{
    qint64 numerator = 0;
    qint64 denominator = 1;
    approximateRational(value, maxDenominator, &numerator, &denominator);
    return RkRational(qint32(numerator), qint32(denominator));
}

RkRational RkRational::fromString(const QString& text, const RkRational& defaultValue, bool* ok)
{
    static const RkRegularExpression pattern(QStringLiteral("^\\s*(\\-?\\d*)\\s*\\/\\s*(\\-?\\d*)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (ok)
        *ok = match.hasMatch();
    if (!match.hasMatch())
        return defaultValue;
    // An empty part, or one beyond 32 bits, reads as 0.
    return RkRational(match.captured(1).toInt(), match.captured(2).toInt());
}

QString RkRational::toString() const
{
    return QStringLiteral("%1/%2").arg(myNumerator).arg(myDenominator);
}
