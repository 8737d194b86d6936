#pragma once

#include <QDomElement>
#include <QHashFunctions>
#include <QString>

#include "RkProductBaseExport.h"

class RkPriceClass;

// The short code of one kind of product (a photo-book format, a calendar, a
// card). Photo-book codes are reduced to their base form at construction.
class RKPRODUCTBASE_EXPORT RkProductType
{
public:
    RkProductType() = default;
    explicit RkProductType(const QString& text);

    static RkProductType fromPriceClass(const RkPriceClass& priceClass);
    static RkProductType fromLqf(const QDomElement& element);

    QString toString() const { return myName; }
    QString orderTxtName() const;
    bool isValid() const { return !myName.isEmpty(); }
    bool isUnknown() const { return myName.isEmpty(); }
    quint64 calcHashValue() const { return myHash; }
    bool isCalendar() const;
    bool isAgenda() const;

    bool operator==(const RkProductType& other) const;
    bool operator!=(const RkProductType& other) const { return !(*this == other); }
    bool operator<(const RkProductType& other) const;

private:
    QString myName;
    quint64 myHash = 0;
};

inline size_t qHash(const RkProductType& type, size_t seed = 0) noexcept
{
    return size_t(type.calcHashValue()) ^ seed;
}
