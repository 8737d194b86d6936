#include "RkAPMBillPosition.h"

#include <QDebug>

#include "RkProductAbstract.h"

RkAPMBillPosition::RkAPMBillPosition(RkProductAbstract* product, int unitCount, int itemsPerUnit,
                                     const RkDiscountLimit& limit, const RkMoney& unitPrice,
                                     const RkMoney& nonOfferPrice)
    : RkAPMBillPositionAbstract(product), myUnitCount(unitCount), myItemsPerUnit(itemsPerUnit),
      myUnitPrice(unitPrice), myNonOfferPrice(nonOfferPrice), myLimit(limit)
{
}

void RkAPMBillPosition::dump() const
{
    qDebug().noquote() << log();
}

QString RkAPMBillPosition::logFields() const
{
    const QString articleId = product() ? product()->articleId().toString() : QString();
    return QStringLiteral(
               "ARTICLEID:%1 PRODUCTNAME:%2 DISCOUNTMODEL:%3 UNITPRICE:%4 UNITCOUNT:%5 DISCOUNTLEVEL:%6 NONOFFERPRICE:%7")
        .arg(articleId, productName(), myLimit.discountModel().encode(), myUnitPrice.fullText(true, false, false))
        .arg(myItemsPerUnit)
        .arg(myLimit.discountLevel())
        .arg(myNonOfferPrice.fullText(true, false, false));
}

QString RkAPMBillPosition::log() const
{
    return QStringLiteral("CART COUNT:%1 ").arg(myUnitCount) + logFields();
}

QPair<QString, int> RkAPMBillPosition::logNew() const
{
    return qMakePair(logFields(), myUnitCount);
}
