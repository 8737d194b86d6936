#include "RkOCRBillExpressFee.h"

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

RkOCRBillExpressFee::RkOCRBillExpressFee() : d(new RkOCRBillExpressFeeImpl) {}

RkOCRBillExpressFee::RkOCRBillExpressFee(const QDomElement& element) : d(new RkOCRBillExpressFeeImpl)
{
    if (element.isNull())
        return;
    d->myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("id"), 0));
    d->myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
    d->myDiscountModel = RkDiscountModel(element, nullptr);
    d->myDiscountLevel = RkXMLParser::intAttribute(element, QStringLiteral("discount_level"), 0);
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
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("express_fee"));
    element.setAttribute(QStringLiteral("id"), QString::number(d->myArticleId.id()));
    element.setAttribute(QStringLiteral("discount_type"), d->myDiscountModel.encode().toUpper());
    element.setAttribute(QStringLiteral("discount_level"), QString::number(d->myDiscountLevel));
    element.setAttribute(QStringLiteral("price"), QString::number(d->myPrice.amount()));
}

bool RkOCRBillExpressFee::operator==(const RkOCRBillExpressFee& other) const
{
    return d->myArticleId == other.d->myArticleId
           && d->myPrice == other.d->myPrice
           && d->myDiscountModel == other.d->myDiscountModel
           && d->myDiscountLevel == other.d->myDiscountLevel;
}
