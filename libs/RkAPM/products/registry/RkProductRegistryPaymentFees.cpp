#include "RkProductRegistryPaymentFees.h"

#include "RkProductAbstract.h"

RkProductAbstract* RkProductRegistryPaymentFees::productWithArticleID(const RkArticleId& articleId) const
{
    for (RkProductAbstract* product : myFees)
        if (product->articleId() == articleId)
            return product;
    return nullptr;
}

void RkProductRegistryPaymentFees::registerProduct(const QDomElement& element, RkProductAbstract* product)
{
    keep(product);
    myFees.insert(RkPaymentId(element.attribute(QStringLiteral("pay_method_id"))), product);
}

RkProductAbstract* RkProductRegistryPaymentFees::paymentFeeProduct(const RkPaymentMethod& method) const
{
    return myFees.value(method.paymentId(), nullptr);
}
