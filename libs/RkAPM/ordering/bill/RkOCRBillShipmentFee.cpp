#include "RkOCRBillShipmentFee.h"

RkOCRBillShipmentFee::RkOCRBillShipmentFee() : d(new RkOCRBillShipmentFeeImpl) {}

RkOCRBillShipmentFee::RkOCRBillShipmentFee(const QDomElement& element) : d(new RkOCRBillShipmentFeeImpl)
{
    if (!element.isNull())
        d->readFee(element);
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
    QDomElement element = d->declareFee(parent, QStringLiteral("shipment_method_fee"));
    d->declarePrice(element);
}

bool RkOCRBillShipmentFee::operator==(const RkOCRBillShipmentFee& other) const
{
    return d->sameFee(*other.d);
}
