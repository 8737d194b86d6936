#include "RkOCRBillPositionPart.h"

#include "RkAPMDataBase.h"
#include "RkAPMPriceKey.h"
#include "RkProductAbstract.h"
#include "RkSingleton.h"
#include "RkXMLParser.h"

RkOCRBillPositionPart::RkOCRBillPositionPart() : d(new RkOCRBillPositionPartImpl) {}

RkOCRBillPositionPart::RkOCRBillPositionPart(const QDomElement& element) : d(new RkOCRBillPositionPartImpl)
{
    d->myOrderPartId = RkXMLParser::intAttribute(element, QStringLiteral("order_part_id"), -1);
    d->myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("art_id"), 0));
    d->myQuantity = RkXMLParser::intAttribute(element, QStringLiteral("quantity"), 0);
    d->myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
}

RkOCRBillPositionPart::~RkOCRBillPositionPart() = default;
RkOCRBillPositionPart::RkOCRBillPositionPart(const RkOCRBillPositionPart&) = default;
RkOCRBillPositionPart::RkOCRBillPositionPart(RkOCRBillPositionPart&&) noexcept = default;
RkOCRBillPositionPart& RkOCRBillPositionPart::operator=(const RkOCRBillPositionPart&) = default;
RkOCRBillPositionPart& RkOCRBillPositionPart::operator=(RkOCRBillPositionPart&&) noexcept = default;

RkMoney RkOCRBillPositionPart::totalPrice() const
{
    RkMoney total = d->myPrice;
    total *= d->myQuantity;
    return total;
}

void RkOCRBillPositionPart::buildPriceInformation(QDomElement& element, int consumed) const
{
    element.setAttribute(QStringLiteral("price"), QString::number(d->myPrice.amount()));
    element.setAttribute(QStringLiteral("art_id"), QString::number(d->myArticleId.id()));
    d->myUsedQuantity += consumed;
}

void RkOCRBillPositionPart::setQuantity(int quantity)
{
    d->myQuantity = quantity;
}

RkProductAbstract* RkOCRBillPositionPart::findProduct() const
{
    return RkSingleton<RkAPMDataBase>::instance()->productAbstract(d->myArticleId);
}

RkMoney RkOCRBillPositionPart::nonOfferPrice(const RkAPMPriceKey& key) const
{
    RkProductAbstract* product = findProduct();
    return product ? product->nonOfferPrice(key) : RkMoney(0);
}

bool RkOCRBillPositionPart::operator==(const RkOCRBillPositionPart& other) const
{
    return d->myOrderPartId == other.d->myOrderPartId && d->myArticleId == other.d->myArticleId
           && d->myQuantity == other.d->myQuantity && d->myPrice == other.d->myPrice
           && d->myUsedQuantity == other.d->myUsedQuantity;
}
