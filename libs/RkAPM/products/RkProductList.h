#pragma once

#include <QList>
#include <QString>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkDiscountLimitListKey.h"
#include "RkDiscountLimitSet.h"
#include "RkShippingGroupId.h"

class RkProductAbstract;

// Catalogue products handed out by the registries; the list does not own them.
class RKAPM_EXPORT RkProductList : public QList<RkProductAbstract*>
{
public:
    RkProductList() = default;
    RkProductList(const QList<RkProductAbstract*>& products) : QList<RkProductAbstract*>(products) {}

    // Same length, and every entry of the other list occurs in this one.
    bool operator==(const RkProductList& other) const;
    bool operator!=(const RkProductList& other) const { return !(*this == other); }

    // By name, leading numbers by value; equal names by object identity.
    void sort();
    RkProductList filterValid() const;
    RkProductList withoutNullPointers() const;
    RkProductList withoutDeprecatedProducts() const;
    RkProductList filter(const RkArticleClass& articleClass) const;
    RkProductList filter(const RkShippingGroupId& group) const;
    RkDiscountLimitSet discountLimits(const RkDiscountLimitListKey& key) const;
};

RKAPM_EXPORT bool sortByNumber(const QString& a, const QString& b);
RKAPM_EXPORT bool sortProductByNumber(RkProductAbstract* p, RkProductAbstract* q);
