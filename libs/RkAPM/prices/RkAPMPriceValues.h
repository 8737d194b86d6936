#pragma once

#include <QHash>
#include <QList>
#include <QSet>

#include "RkAPMExport.h"
#include "RkAPMPriceKey.h"
#include "RkAPMPriceValue.h"

// The price table of one article, with the highest discount level put into it.
class RKAPM_EXPORT RkAPMPriceValues
{
public:
    RkAPMPriceValues() = default;
    virtual ~RkAPMPriceValues() = default;

    bool operator==(const RkAPMPriceValues& other) const;
    bool operator!=(const RkAPMPriceValues& other) const { return !(*this == other); }

    void clear();
    RkAPMPriceValue value(const RkAPMPriceKey& key) const;
    RkAPMPriceValue& operator[](const RkAPMPriceKey& key);
    void insert(const RkAPMPriceKey& key, const RkAPMPriceValue& value);
    QList<RkAPMPriceKey> keys() const { return myTable.keys(); }
    int maxDiscountLevel() const { return myMaxLevel; }
    bool isEmpty() const { return myTable.isEmpty(); }
    qsizetype size() const { return myTable.size(); }

    int countItemsAtUpperBound(const RkAPMPriceKey& key) const;
    RkAPMPriceValues fixedUpperLimits() const;
    RkAPMPriceValues unite(const RkAPMPriceValues& other);
    RkAPMPriceValues fixedDiscountModelW(const RkAPMPriceValues& table, const RkOrderSource& source) const;
    RkAPMPriceValues fixedDiscountModelW() const;
    QSet<int> discountModels() const;
    bool containsDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const;
    RkDiscountLimit fotoBasePackageLimit(const RkOrderSource& source) const;

    const QHash<RkAPMPriceKey, RkAPMPriceValue>& table() const { return myTable; }

private:
    QHash<RkAPMPriceKey, RkAPMPriceValue> myTable;
    int myMaxLevel = 0;
};
