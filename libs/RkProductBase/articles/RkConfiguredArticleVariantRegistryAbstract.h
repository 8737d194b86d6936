#pragma once

#include "RkArticleId.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkPriceClass.h"
#include "RkProductType.h"

// A source of the configured variants of an article; the variant registry of
// the article model combines several of them.
class RkConfiguredArticleVariantRegistryAbstract
{
public:
    virtual ~RkConfiguredArticleVariantRegistryAbstract() = default;
    virtual int type() const = 0;
    virtual RkConfiguredArticleVariantList variants(const RkArticleId& articleId, const RkProductType& productType,
                                                    const RkPriceClass& priceClass) const = 0;
};
