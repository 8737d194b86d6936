#include "RkProductRegistryTransferFees.h"

#include "RkProductAbstract.h"

RkProductAbstract* RkProductRegistryTransferFees::productWithArticleID(const RkArticleId& articleId) const
{
    return myByArticleId.value(articleId, nullptr);
}

void RkProductRegistryTransferFees::registerProduct(const QDomElement& element, RkProductAbstract* product)
{
    keep(product);
    myFees.insert(readShippingGroupId(element), product);
    myByArticleId.insert(product->articleId(), product);
}

void RkProductRegistryTransferFees::setProductsDeprecated()
{
    myFees.clear();
    myByArticleId.clear();
}

RkProductAbstract* RkProductRegistryTransferFees::transferProduct(const RkShippingGroupId& group) const
{
    return myFees.value(group, nullptr);
}
