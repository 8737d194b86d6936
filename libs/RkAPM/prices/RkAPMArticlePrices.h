#pragma once

#include "RkAPMArticleData.h"
#include "RkAPMArticlePriceInfo.h"
#include "RkAPMExport.h"

// The price information of every article, from the "prices" resource.
class RKAPM_EXPORT RkAPMArticlePrices : public RkAPMArticleData<RkAPMArticlePriceInfo>
{
public:
    RkAPMArticlePrices() = default;

    RkKeyAccountDataType dataType() const override { return RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES); }
    bool parseElement(const QDomElement& element) const override
    {
        const RkArticleId id = RkArticleId::fromIdAttribute(element);
        const RkAPMArticlePriceInfo info(id, element);
        if (!info.isValid() || !id.isValid())
            return false;
        return insert(id, info);
    }

    RkAPMArticlePriceInfo priceInfo(const RkArticleId& id) const { return data(id); }
};
