#include "RkOCRBillFeeData.h"

#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

void RkOCRBillFeeData::readFee(const QDomElement& element)
{
    myArticleId = RkArticleId(RkXMLParser::intAttribute(element, QStringLiteral("id"), 0));
    myPrice = RkMoney(RkXMLParser::intAttribute(element, QStringLiteral("price"), 0));
}

QDomElement RkOCRBillFeeData::declareFee(QDomElement& parent, const QString& tagName) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, tagName);
    element.setAttribute(QStringLiteral("id"), QString::number(myArticleId.id()));
    return element;
}

void RkOCRBillFeeData::declarePrice(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("price"), QString::number(myPrice.amount()));
}

bool RkOCRBillFeeData::sameFee(const RkOCRBillFeeData& other) const
{
    return myArticleId == other.myArticleId && myPrice == other.myPrice;
}
