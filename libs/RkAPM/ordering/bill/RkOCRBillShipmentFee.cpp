#include "RkOCRBillShipmentFee.h"

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

RkOCRBillShipmentFee::RkOCRBillShipmentFee() : d(new RkOCRBillShipmentFeeImpl) {}

RkOCRBillShipmentFee::RkOCRBillShipmentFee(const QDomElement& element) : d(new RkOCRBillShipmentFeeImpl)
{
    if (element.isNull())
        return;
    d->myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("id"), 0));
    d->myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
}

RkOCRBillShipmentFee::~RkOCRBillShipmentFee() = default;
RkOCRBillShipmentFee::RkOCRBillShipmentFee(const RkOCRBillShipmentFee&) = default;
RkOCRBillShipmentFee::RkOCRBillShipmentFee(RkOCRBillShipmentFee&&) noexcept = default;
RkOCRBillShipmentFee& RkOCRBillShipmentFee::operator=(const RkOCRBillShipmentFee&) = default;
RkOCRBillShipmentFee& RkOCRBillShipmentFee::operator=(RkOCRBillShipmentFee&&) noexcept = default;

void RkOCRBillShipmentFee::buildOrderDeclarationElement(QDomElement& parent) const
{
    if (!d->myArticleId.isValid())
        return;
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("shipment_method_fee"));
    element.setAttribute(QStringLiteral("id"), QString::number(d->myArticleId.id()));
    element.setAttribute(QStringLiteral("price"), QString::number(d->myPrice.amount()));
}

bool RkOCRBillShipmentFee::operator==(const RkOCRBillShipmentFee& other) const
{
    return d->myArticleId == other.d->myArticleId
           && d->myPrice == other.d->myPrice;
}
