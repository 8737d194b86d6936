#include "RkOCRBillPaymentFee.h"

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

RkOCRBillPaymentFee::RkOCRBillPaymentFee() : d(new RkOCRBillPaymentFeeImpl) {}

RkOCRBillPaymentFee::RkOCRBillPaymentFee(const QDomElement& element) : d(new RkOCRBillPaymentFeeImpl)
{
    if (element.isNull())
        return;
    d->myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("id"), 0));
    d->myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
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
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("paymethod_fee"));
    element.setAttribute(QStringLiteral("id"), QString::number(d->myArticleId.id()));
    element.setAttribute(QStringLiteral("price"), QString::number(d->myPrice.amount()));
}

bool RkOCRBillPaymentFee::operator==(const RkOCRBillPaymentFee& other) const
{
    return d->myArticleId == other.d->myArticleId
           && d->myPrice == other.d->myPrice;
}
