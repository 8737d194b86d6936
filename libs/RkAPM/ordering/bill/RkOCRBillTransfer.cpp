#include "RkOCRBillTransfer.h"

#include "RkXMLParser.h"

RkOCRBillTransfer::RkOCRBillTransfer() : d(new RkOCRBillTransferImpl) {}

RkOCRBillTransfer::RkOCRBillTransfer(const QDomElement& element) : d(new RkOCRBillTransferImpl)
{
    if (element.isNull())
        return;
    d->readFee(element);
    d->myTransferModel = RkTransferModel(RkXMLParser::attribute(element, QStringLiteral("model"), QStringLiteral("-1")));
}

RkOCRBillTransfer::~RkOCRBillTransfer() = default;
RkOCRBillTransfer::RkOCRBillTransfer(const RkOCRBillTransfer&) = default;
RkOCRBillTransfer::RkOCRBillTransfer(RkOCRBillTransfer&&) noexcept = default;
RkOCRBillTransfer& RkOCRBillTransfer::operator=(const RkOCRBillTransfer&) = default;
RkOCRBillTransfer& RkOCRBillTransfer::operator=(RkOCRBillTransfer&&) noexcept = default;

void RkOCRBillTransfer::buildOrderDeclarationElement(QDomElement& parent) const
{
    // The transfer is declared even without a fee article.
    QDomElement element = d->declareFee(parent, QStringLiteral("transfer"));
    element.setAttribute(QStringLiteral("model"), d->myTransferModel.encode());
    d->declareDiscount(element);
    d->declarePrice(element);
}

bool RkOCRBillTransfer::operator==(const RkOCRBillTransfer& other) const
{
    return d->sameFee(*other.d) && d->myTransferModel == other.d->myTransferModel;
}
