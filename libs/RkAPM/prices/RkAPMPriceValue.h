#pragma once

#include <QDebug>
#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

#include "RkAPMExport.h"
#include "RkDiscountLimit.h"
#include "RkMoney.h"

class RkAPMPriceValueImpl;

// One row of an article's price table: the price, its grade, the transfer
// prices of transfer model 2 and an offer. Implicitly shared.
class RKAPM_EXPORT RkAPMPriceValue
{
public:
    RkAPMPriceValue();
    explicit RkAPMPriceValue(const QDomElement& element);
    RkAPMPriceValue(const RkAPMPriceValue& other);
    RkAPMPriceValue& operator=(const RkAPMPriceValue& other);
    ~RkAPMPriceValue();

    static const RkAPMPriceValue* invalidPrice();

    bool operator==(const RkAPMPriceValue& other) const;
    bool operator!=(const RkAPMPriceValue& other) const { return !(*this == other); }
    bool operator==(const RkAPMPriceValue* other) const { return other && *this == *other; }
    bool operator!=(const RkAPMPriceValue* other) const { return !(*this == other); }

    RkDiscountLimit discountLimit() const;
    int lowerLimit() const;
    int upperLimit() const;
    int discountLevel() const;
    RkDiscountModel discountModel() const;
    RkMoney price() const;
    RkMoney baseTransferPrice() const;
    RkMoney unitTransferPrice() const;
    qint64 endOfferDateEpoch() const;

    bool isValid() const;
    RkMoney nonOfferPrice() const;
    bool isOfferPriceValid() const;

    void setDiscountModel(const RkDiscountModel& model);
    void setUpperLimit(int upperLimit);

    QString dump() const;

    // Seconds since the epoch of an ISO date text; 0 for an empty text, and
    // for a text that does not parse, so that such an offer has ended.
    static qint64 parseDateTimeEpoch(const QString& text);

private:
    QSharedDataPointer<RkAPMPriceValueImpl> d;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkAPMPriceValue& value);
