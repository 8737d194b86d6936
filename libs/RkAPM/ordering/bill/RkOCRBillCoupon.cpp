#include "RkOCRBillCoupon.h"

#include "RkXMLParser.h"

RkOCRBillCoupon::RkOCRBillCoupon() : d(new RkOCRBillCouponImpl) {}

RkOCRBillCoupon::RkOCRBillCoupon(const QString& code, const RkMoney& value) : d(new RkOCRBillCouponImpl)
{
    d->myCode = code;
    d->myValue = value;
}

RkOCRBillCoupon::RkOCRBillCoupon(const QDomElement& element) : d(new RkOCRBillCouponImpl)
{
    d->myValue = RkMoney(RkXMLParser::intValue(element, -1));
    d->myCode = RkXMLParser::attribute(element, QStringLiteral("code"));
}

RkOCRBillCoupon::~RkOCRBillCoupon() = default;
RkOCRBillCoupon::RkOCRBillCoupon(const RkOCRBillCoupon&) = default;
RkOCRBillCoupon::RkOCRBillCoupon(RkOCRBillCoupon&&) noexcept = default;
RkOCRBillCoupon& RkOCRBillCoupon::operator=(const RkOCRBillCoupon&) = default;
RkOCRBillCoupon& RkOCRBillCoupon::operator=(RkOCRBillCoupon&&) noexcept = default;

void RkOCRBillCoupon::setValue(const RkMoney& value)
{
    d->myValue = value;
}

void RkOCRBillCoupon::setDefective(bool defective)
{
    d->myDefective = defective;
}

QString RkOCRBillCoupon::codeInQuotes() const
{
    if (d->myCode.isEmpty())
        return QString();
    return QStringLiteral("<b>%1</b>").arg(d->myCode);
}

bool RkOCRBillCoupon::operator==(const RkOCRBillCoupon& other) const
{
    return d->myValue == other.d->myValue && d->myCode == other.d->myCode
           && d->myDefective == other.d->myDefective;
}
