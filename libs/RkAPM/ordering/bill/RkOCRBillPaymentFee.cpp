#include "RkOCRBillPaymentFee.h"

RkOCRBillPaymentFee::RkOCRBillPaymentFee() : d(new RkOCRBillPaymentFeeImpl) {}

RkOCRBillPaymentFee::RkOCRBillPaymentFee(const QDomElement& element) : d(new RkOCRBillPaymentFeeImpl)
{
    if (!element.isNull())
        d->readFee(element);
}

RkOCRBillPaymentFee::~RkOCRBillPaymentFee() = default;
RkOCRBillPaymentFee::RkOCRBillPaymentFee(const RkOCRBillPaymentFee&) = default;
RkOCRBillPaymentFee::RkOCRBillPaymentFee(RkOCRBillPaymentFee&&) noexcept = default;
RkOCRBillPaymentFee& RkOCRBillPaymentFee::operator=(const RkOCRBillPaymentFee&) = default;
RkOCRBillPaymentFee& RkOCRBillPaymentFee::operator=(RkOCRBillPaymentFee&&) noexcept = default;

void RkOCRBillPaymentFee::buildOrderDeclarationElement(QDomElement& parent) const
{
    if (!d->myArticleId.isValid())
        return;
    QDomElement element = d->declareFee(parent, QStringLiteral("paymethod_fee"));
    d->declarePrice(element);
}

bool RkOCRBillPaymentFee::operator==(const RkOCRBillPaymentFee& other) const
{
    return d->sameFee(*other.d);
}
