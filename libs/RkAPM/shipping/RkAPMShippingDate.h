#pragma once

#include <QDate>
#include <QDomElement>
#include <QString>

#include "RkAPMExport.h"
#include "RkDateRange.h"

// The expected delivery dates of an order, as the order server reports them.
class RKAPM_EXPORT RkAPMShippingDate
{
public:
    RkAPMShippingDate() = default;
    explicit RkAPMShippingDate(const QDomElement& element);
    virtual ~RkAPMShippingDate() = default;
    RkAPMShippingDate(const RkAPMShippingDate&) = default;
    RkAPMShippingDate& operator=(const RkAPMShippingDate&) = default;

    bool operator==(const RkAPMShippingDate& other) const
    {
        return minDate() == other.minDate() && maxDate() == other.maxDate();
    }
    bool operator!=(const RkAPMShippingDate& other) const { return !(*this == other); }

    QDate minDate() const { return myRange.minimum(); }
    QDate maxDate() const { return myRange.maximum(); }
    bool isValid() const { return minDate().isValid() && maxDate().isValid(); }
    bool varies() const { return minDate() < maxDate(); }
    QString createShippingDateHint(bool lineBreak) const;

private:
    RkDateRange myRange = RkDateRange(QDate(), QDate());
};
