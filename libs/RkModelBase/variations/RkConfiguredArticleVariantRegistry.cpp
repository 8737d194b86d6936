#include "RkConfiguredArticleVariantRegistry.h"

#include "RkArticle.h"
#include "RkConfiguredArticleVariantRegistryAPM.h"
#include "RkConfiguredArticleVariantRegistryProductProperties.h"

RkConfiguredArticleVariantRegistry::RkConfiguredArticleVariantRegistry()
    : myProductProperties(new RkConfiguredArticleVariantRegistryProductProperties),
      myAPM(new RkConfiguredArticleVariantRegistryAPM)
{
}

RkConfiguredArticleVariantRegistry::~RkConfiguredArticleVariantRegistry()
{
    delete myProductProperties;
    delete myAPM;
}

RkConfiguredArticleVariantList RkConfiguredArticleVariantRegistry::variants(const RkArticleId& articleId,
                                                                            const RkProductType& productType,
                                                                            const RkPriceClass& priceClass) const
{
    const RkConfiguredArticleVariantList described = myProductProperties->variants(articleId, productType, priceClass);
    const RkConfiguredArticleVariantList offered = myAPM->variants(articleId, productType, priceClass);
    RkConfiguredArticleVariantList result;
    for (const RkConfiguredArticleVariant& variant : offered) {
        const RkConfiguredArticleVariant description = described.variant(variant.toArticleVariants());
        if (description.isValid()) {
            RkConfiguredArticleVariant merged = variant;
            merged.merge(description);
            result.append(merged);
        } else {
            result.append(variant);
        }
    }
    return result;
}

bool RkConfiguredArticleVariantRegistry::isValid(const RkProductType&)
{
    return true;
}

RkProductCheckerType RkConfiguredArticleVariantRegistry::type() const
{
    return 16;
}

bool RkConfiguredArticleVariantRegistry::isValidBoxStyle(const RkProductType& productType,
                                                         const RkArticleVariants& variants)
{
    // The article offers the box style when one of its configured variants
    // has that key and value.
    const RkArticle article = RkArticle::createFromProductType(productType);
    if (!article.isValid())
        return false;
    return this->variants(RkArticleId(article.articleId()), productType, article.priceClass())
        .variant(variants)
        .isValid();
}
