#include "RkOCRBillPosition.h"

#include "RkAPMDataBase.h"
#include "RkAPMPriceKey.h"
#include "RkProductPrintFun.h"
#include "RkSingleton.h"
#include "RkStringHelper.h"
#include "RkXMLParser.h"

RkOCRBillPosition::RkOCRBillPosition() : d(new RkOCRBillPositionImpl) {}

RkOCRBillPosition::RkOCRBillPosition(const QDomElement& element) : d(new RkOCRBillPositionImpl)
{
    d->myOrderPositionId = RkXMLParser::intAttribute(element, QStringLiteral("pos"), -1);
    d->myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("art_id"), 0));
    d->myQuantity = RkXMLParser::intAttribute(element, QStringLiteral("quantity"), 0);
    d->myNumberOfFotos = RkXMLParser::intAttribute(element, QStringLiteral("number_of_photos"), 0);
    d->myMaxNumberOfFotos = RkXMLParser::intAttribute(element, QStringLiteral("max_number_of_photos"), 0);
    d->myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
    d->myTotalPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("total_price"), -1));
    d->myDiscountModel = RkDiscountModel(element, nullptr);
    d->myDiscountLevel = RkXMLParser::intAttribute(element, QStringLiteral("discount_level"), 0);
    d->myTransferBasePrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("transfer_base_price"), -1));
    d->myTransferUnitPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("transfer_unit_price"), -1));
    const QDomElement parts = element.firstChildElement(QStringLiteral("parts"));
    for (QDomElement part = parts.firstChildElement(QStringLiteral("part")); !part.isNull();
         part = part.nextSiblingElement(QStringLiteral("part")))
        d->myParts.append(RkOCRBillPositionPart(part));
}

RkOCRBillPosition::~RkOCRBillPosition() = default;
RkOCRBillPosition::RkOCRBillPosition(const RkOCRBillPosition&) = default;
RkOCRBillPosition::RkOCRBillPosition(RkOCRBillPosition&&) noexcept = default;
RkOCRBillPosition& RkOCRBillPosition::operator=(const RkOCRBillPosition&) = default;
RkOCRBillPosition& RkOCRBillPosition::operator=(RkOCRBillPosition&&) noexcept = default;

int RkOCRBillPosition::numberOfFotos() const
{
    return qMax(d->myNumberOfFotos, 1) * d->myQuantity;
}

int RkOCRBillPosition::totalNumberOfFotos() const
{
    int count = numberOfFotos();
    for (const RkOCRBillPositionPart& part : d->myParts)
        count += part.quantity();
    return count;
}

RkMoney RkOCRBillPosition::subTotalPrice() const
{
    RkMoney sum = d->myPrice;
    for (const RkOCRBillPositionPart& part : d->myParts)
        sum += part.totalPrice();
    return sum;
}

RkMoney RkOCRBillPosition::totalPrice() const
{
    // Adding the parts to an absent total would pass off a made-up figure
    // (-1 + 300 = 299) as the server's total.
    if (d->myTotalPrice.amount() == RkMoney::NoPrice)
        return d->myTotalPrice;
    RkMoney sum = d->myTotalPrice;
    for (const RkOCRBillPositionPart& part : d->myParts) {
        RkMoney partTotal = part.totalPrice();
        partTotal *= d->myQuantity;
        sum += partTotal;
    }
    return sum;
}

bool RkOCRBillPosition::isFotopack() const
{
    return int(d->myDiscountModel.value()) == 512;
}

bool RkOCRBillPosition::isFotoBasePackage() const
{
    return int(d->myDiscountModel.value()) == 1024;
}

RkOCRBillPositionPartList RkOCRBillPosition::orderParts() const
{
    return RkOCRBillPositionPartList(d->myParts);
}

RkOCRBillPositionPart RkOCRBillPosition::orderPartByArticleId(const RkArticleId& articleId) const
{
    for (const RkOCRBillPositionPart& part : d->myParts)
        if (part.articleId() == articleId && part.freeQuantity() > 0)
            return part;
    return RkOCRBillPositionPart();
}

void RkOCRBillPosition::initForDravo() const
{
    d->myUsedQuantity = 0;
    for (const RkOCRBillPositionPart& part : d->myParts)
        part.initForDravo();
}

RkProductAbstract* RkOCRBillPosition::findProduct() const
{
    return RkSingleton<RkAPMDataBase>::instance()->productAbstract(d->myArticleId);
}

RkArticleClass RkOCRBillPosition::articleClass() const
{
    RkProductAbstract* product = findProduct();
    return product ? product->articleClass() : RkArticleClass(ArticleClassNone);
}

RkShippingGroupId RkOCRBillPosition::shippingGroupId() const
{
    RkProductAbstract* product = findProduct();
    return product ? product->shippingGroupId() : RkShippingGroupId(-1);
}

RkMoney RkOCRBillPosition::nonOfferPrice(const RkAPMPriceKey& key) const
{
    RkProductAbstract* product = findProduct();
    return product ? product->nonOfferPrice(key) : RkMoney(0);
}

int RkOCRBillPosition::countPages() const
{
    auto* printFun = dynamic_cast<RkProductPrintFun*>(findProduct());
    if (!printFun)
        return 0;
    int pages = printFun->minPages();
    for (const RkOCRBillPositionPart& part : d->myParts) {
        RkProductAbstract* partProduct = part.findProduct();
        if (partProduct && partProduct->isPagePackage())
            pages += printFun->pageIncrement() * part.quantity();
    }
    return pages;
}

bool RkOCRBillPosition::checkIntegrityPostOrder() const
{
    if (!findProduct()) {
        qWarning() << "product not found" << d->myArticleId.id();
        return false;
    }
    if (isFotopack() || isFotoBasePackage())
        return true;
    for (const RkOCRBillPositionPart& part : d->myParts)
        part.checkIntegrityPostOrder();
    return true;
}

bool RkOCRBillPosition::lessThan(const RkOCRBillPosition& a, const RkOCRBillPosition& b)
{
    RkProductAbstract* productA = a.findProduct();
    RkProductAbstract* productB = b.findProduct();
    const QString nameA = productA ? productA->editorName() : QString();
    const QString nameB = productB ? productB->editorName() : QString();
    if (nameA == nameB)
        return a.orderPositionId() < b.orderPositionId();
    return RkStringHelper::numberAwareProductNameLessThan(nameA, nameB);
}

bool RkOCRBillPosition::operator==(const RkOCRBillPosition& other) const
{
    const RkOCRBillPositionImpl& a = *d;
    const RkOCRBillPositionImpl& b = *other.d;
    return a.myOrderPositionId == b.myOrderPositionId && a.myArticleId == b.myArticleId
           && a.myQuantity == b.myQuantity && a.myNumberOfFotos == b.myNumberOfFotos
           && a.myMaxNumberOfFotos == b.myMaxNumberOfFotos && a.myPrice == b.myPrice
           && a.myTotalPrice == b.myTotalPrice && a.myDiscountModel == b.myDiscountModel
           && a.myDiscountLevel == b.myDiscountLevel && a.myTransferBasePrice == b.myTransferBasePrice
           && a.myTransferUnitPrice == b.myTransferUnitPrice && a.myUsedQuantity == b.myUsedQuantity;
}
