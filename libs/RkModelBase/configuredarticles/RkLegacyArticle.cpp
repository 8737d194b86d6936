#include "RkLegacyArticle.h"

#include "RkLegacyProductTypeConfigRegistry.h"

RkLegacyArticle::RkLegacyArticle(const RkArticle& article) : myArticle(article) {}

RkLegacyArticle::~RkLegacyArticle() = default;

RkArticle RkLegacyArticle::replacedByArticle() const
{
    const RkProductType replacement =
        RkLegacyProductTypeConfigRegistry::instance()->replacedByProduct(myArticle.productType());
    return RkArticle::createFromProductType(replacement);
}

RkXMLRewriterStrategy RkLegacyArticle::conversionStrategy() const
{
    return RkLegacyProductTypeConfigRegistry::instance()->conversionStrategy(myArticle.productType());
}
