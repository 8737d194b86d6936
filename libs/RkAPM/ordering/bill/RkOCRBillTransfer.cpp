#include "RkOCRBillTransfer.h"

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

RkOCRBillTransfer::RkOCRBillTransfer() : d(new RkOCRBillTransferImpl) {}

RkOCRBillTransfer::RkOCRBillTransfer(const QDomElement& element) : d(new RkOCRBillTransferImpl)
{
    if (element.isNull())
        return;
    d->myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("id"), 0));
    d->myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
    d->myDiscountModel = RkDiscountModel(element, nullptr);
    d->myDiscountLevel = RkXMLParser::intAttribute(element, QStringLiteral("discount_level"), 0);
    d->myTransferModel = RkTransferModel(RkXMLParser::attribute(element, QStringLiteral("model"), QStringLiteral("-1")));
}

RkOCRBillTransfer::~RkOCRBillTransfer() = default;
RkOCRBillTransfer::RkOCRBillTransfer(const RkOCRBillTransfer&) = default;
RkOCRBillTransfer::RkOCRBillTransfer(RkOCRBillTransfer&&) noexcept = default;
RkOCRBillTransfer& RkOCRBillTransfer::operator=(const RkOCRBillTransfer&) = default;
RkOCRBillTransfer& RkOCRBillTransfer::operator=(RkOCRBillTransfer&&) noexcept = default;

void RkOCRBillTransfer::buildOrderDeclarationElement(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("transfer"));
    element.setAttribute(QStringLiteral("id"), QString::number(d->myArticleId.id()));
    element.setAttribute(QStringLiteral("model"), d->myTransferModel.encode());
    element.setAttribute(QStringLiteral("discount_type"), d->myDiscountModel.encode().toUpper());
    element.setAttribute(QStringLiteral("discount_level"), QString::number(d->myDiscountLevel));
    element.setAttribute(QStringLiteral("price"), QString::number(d->myPrice.amount()));
}

bool RkOCRBillTransfer::operator==(const RkOCRBillTransfer& other) const
{
    return d->myArticleId == other.d->myArticleId
           && d->myPrice == other.d->myPrice
           && d->myDiscountModel == other.d->myDiscountModel
           && d->myDiscountLevel == other.d->myDiscountLevel
           && d->myTransferModel == other.d->myTransferModel;
}
