#include "RkOCRBillExpressFee.h"

RkOCRBillExpressFee::RkOCRBillExpressFee() : d(new RkOCRBillExpressFeeImpl) {}

RkOCRBillExpressFee::RkOCRBillExpressFee(const QDomElement& element) : d(new RkOCRBillExpressFeeImpl)
{
    if (!element.isNull())
        d->readFee(element);
}

RkOCRBillExpressFee::~RkOCRBillExpressFee() = default;
RkOCRBillExpressFee::RkOCRBillExpressFee(const RkOCRBillExpressFee&) = default;
RkOCRBillExpressFee::RkOCRBillExpressFee(RkOCRBillExpressFee&&) noexcept = default;
RkOCRBillExpressFee& RkOCRBillExpressFee::operator=(const RkOCRBillExpressFee&) = default;
RkOCRBillExpressFee& RkOCRBillExpressFee::operator=(RkOCRBillExpressFee&&) noexcept = default;

void RkOCRBillExpressFee::buildOrderDeclarationElement(QDomElement& parent) const
{
    if (!d->myArticleId.isValid())
        return;
    QDomElement element = d->declareFee(parent, QStringLiteral("express_fee"));
    d->declareDiscount(element);
    d->declarePrice(element);
}

bool RkOCRBillExpressFee::operator==(const RkOCRBillExpressFee& other) const
{
    return d->sameFee(*other.d);
}
