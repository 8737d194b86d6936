#include "RkProductFactory.h"

#include "RkArticleClass.h"
#include "RkProduct.h"
#include "RkProductAddOn.h"
#include "RkProductArrangement.h"
#include "RkProductExpressFee.h"
#include "RkProductPaymentMethodFee.h"
#include "RkProductPrintFun.h"
#include "RkProductShipmentMethodFee.h"
#include "RkProductTransferFee.h"

RkProductAbstract* RkProductFactory::build(const QDomElement& element) const
{
    switch (qint64(RkArticleClass(element.tagName()).value())) {
    case ArticleClassArticle:
        return buildIndependentProduct(element);
    case ArticleClassExpressFee:
        return new RkProductExpressFee(element);
    case ArticleClassTransferFee:
        return new RkProductTransferFee(element);
    case ArticleClassPaymentFee:
        return new RkProductPaymentMethodFee(element);
    case ArticleClassShipmentMethodFee:
        return new RkProductShipmentMethodFee(element);
    case ArticleClassAddOn:
        return buildAddOn(element);
    default:
        return nullptr;
    }
}

RkProductAbstract* RkProductFactory::buildIndependentProduct(const QDomElement& element) const
{
    const RkProductArrangement arrangement(
        element.firstChildElement(QStringLiteral("type")).attribute(QStringLiteral("arrangement")));
    switch (int(arrangement.value())) {
    case 4:
    case 8:
    case 16:
    case 32:
        return buildPrintFun(element);
    case 1:
        return buildFoto(element);
    default:
        return nullptr;
    }
}

RkProductAbstract* RkProductFactory::buildFoto(const QDomElement& element) const
{
    return new RkProduct(element);
}

RkProductAbstract* RkProductFactory::buildPrintFun(const QDomElement& element) const
{
    return new RkProductPrintFun(element);
}

RkProductAbstract* RkProductFactory::buildAddOn(const QDomElement& element) const
{
    return new RkProductAddOn(element);
}
