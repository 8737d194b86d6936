#pragma once

#include <QHashFunctions>
#include <QString>

#include "RkProductBaseExport.h"

// The short code under which the service prices an article or an add-on.
class RKPRODUCTBASE_EXPORT RkPriceClass
{
public:
    RkPriceClass() = default;
    explicit RkPriceClass(const QString& code) : myCode(code) {}
    static RkPriceClass create(const QString& code) { return RkPriceClass(code); }

    QString toString() const { return myCode; }
    bool isEmpty() const { return myCode.isEmpty(); }
    bool isValid() const { return !myCode.isEmpty(); }
    // Codes that begin with the digit zero cost nothing.
    bool isFree() const { return myCode.isEmpty() || myCode.startsWith(QLatin1Char('0')); }

    bool operator==(const RkPriceClass& other) const { return myCode == other.myCode; }
    bool operator!=(const RkPriceClass& other) const { return myCode != other.myCode; }
    bool operator<(const RkPriceClass& other) const { return myCode < other.myCode; }

private:
    QString myCode;
};

inline size_t qHash(const RkPriceClass& priceClass, size_t seed = 0) noexcept
{
    return qHash(priceClass.toString(), seed);
}
