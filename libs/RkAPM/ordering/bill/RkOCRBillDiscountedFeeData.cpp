#include "RkOCRBillDiscountedFeeData.h"

#include "RkXMLParser.h"

void RkOCRBillDiscountedFeeData::readFee(const QDomElement& element)
{
    RkOCRBillFeeData::readFee(element);
    myDiscountModel = RkDiscountModel(element, nullptr);
    myDiscountLevel = RkXMLParser::intAttribute(element, QStringLiteral("discount_level"), 0);
}

void RkOCRBillDiscountedFeeData::declareDiscount(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("discount_type"), myDiscountModel.encode().toUpper());
    element.setAttribute(QStringLiteral("discount_level"), QString::number(myDiscountLevel));
}

bool RkOCRBillDiscountedFeeData::sameFee(const RkOCRBillDiscountedFeeData& other) const
{
    return RkOCRBillFeeData::sameFee(other) && myDiscountModel == other.myDiscountModel
        && myDiscountLevel == other.myDiscountLevel;
}
