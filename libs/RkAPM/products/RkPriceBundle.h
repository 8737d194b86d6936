#pragma once

#include <QDebug>

#include "RkAPMExport.h"
#include "RkArticleId.h"
#include "RkMoney.h"

// A minimum price with the article and the count it applies to.
class RKAPM_EXPORT RkPriceBundle
{
public:
    RkPriceBundle() = default;
    RkPriceBundle(const RkArticleId& articleId, const RkMoney& price, const RkMoney& nonOfferPrice, int minCount);
    virtual ~RkPriceBundle() = default;
    RkPriceBundle(const RkPriceBundle&) = default;
    RkPriceBundle& operator=(const RkPriceBundle&) = default;

    RkArticleId articleId() const { return myArticleId; }
    RkMoney price() const { return myPrice; }
    RkMoney nonOfferPrice() const { return myNonOfferPrice; }
    int minCount() const { return myMinCount; }

    bool operator==(const RkPriceBundle& other) const;
    bool operator!=(const RkPriceBundle& other) const { return !(*this == other); }
    // By price; of equal prices the greater non-offer price sorts first.
    bool operator<(const RkPriceBundle& other) const;

private:
    RkArticleId myArticleId;
    RkMoney myPrice = RkMoney(RkMoney::NotFound);
    RkMoney myNonOfferPrice = RkMoney(RkMoney::NotFound);
    int myMinCount = 0;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkPriceBundle& bundle);
