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

namespace {
bool fitsIn32(__int128 value)
{
    return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
}

__int128 absolute(__int128 value)
{
    return value < 0 ? -value : value;
}

// The exact result when it fits 32 bits, as it is (not reduced). Products of
// metadata rationals often do not fit: then the fraction is reduced, and when
// even that does not fit, the nearest fraction with 32-bit terms is taken. A
// value beyond the 32-bit range has no such fraction and gives the invalid 0/0.
RkRational fitted(__int128 numerator, __int128 denominator)
{
    if (fitsIn32(numerator) && fitsIn32(denominator))
        return RkRational(qint32(numerator), qint32(denominator));
    __int128 a = absolute(numerator), b = absolute(denominator);
    while (b != 0) {
        const __int128 rest = a % b;
        a = b;
        b = rest;
    }
    if (a > 1) {
        numerator /= a;
        denominator /= a;
    }
    if (fitsIn32(numerator) && fitsIn32(denominator))
        return RkRational(qint32(numerator), qint32(denominator));
    if (denominator == 0)
        return RkRational(numerator < 0 ? -1 : 1, 0);
    const long double value = static_cast<long double>(numerator) / static_cast<long double>(denominator);
    if (std::fabs(value) > static_cast<long double>(std::numeric_limits<qint32>::max()))
        return RkRational(0, 0);
    qint64 approximatedNumerator = 0;
    qint64 approximatedDenominator = 1;
    RkRational::approximateRational(double(value), std::numeric_limits<qint32>::max(), &approximatedNumerator,
                                    &approximatedDenominator);
    if (!fitsIn32(approximatedNumerator) || !fitsIn32(approximatedDenominator))
        return RkRational(0, 0);
    return RkRational(qint32(approximatedNumerator), qint32(approximatedDenominator));
}

// a/b + sign * c/d over the least common multiple of the denominators.
RkRational addOverCommonDenominator(const RkRational& left, const RkRational& right, int sign)
{
    const qint64 common = RkRational::leastCommonMultiple(left.den64(), right.den64());
    if (common == 0 || !left.isValid() || !right.isValid())
        return RkRational(0, 0); // no common denominator for an invalid operand
    const __int128 sum = __int128(left.num64()) * (common / left.den64())
                       + sign * (__int128(right.num64()) * (common / right.den64()));
    return fitted(sum, common);
}
} // namespace

RkRational RkRational::operator*(const RkRational& other) const
{
    return fitted(__int128(num64()) * other.num64(), __int128(den64()) * other.den64());
}

RkRational RkRational::operator/(const RkRational& other) const
{
    return fitted(__int128(num64()) * other.den64(), __int128(den64()) * other.num64());
}

RkRational RkRational::operator+(const RkRational& other) const
{
    return addOverCommonDenominator(*this, other, 1);
}

RkRational RkRational::operator-(const RkRational& other) const
{
    return addOverCommonDenominator(*this, other, -1);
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
    const qint64 numerator = num64() / divisor;
    const qint64 denominator = den64() / divisor;
    // Only -2147483648/-1 reduces to a term beyond 32 bits; it stays as it is.
    if (!fitsIn32(numerator) || !fitsIn32(denominator))
        return;
    myNumerator = qint32(numerator);
    myDenominator = qint32(denominator);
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
