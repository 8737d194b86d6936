#include "RkAPMPriceValue.h"

#include <QDateTime>
#include <QStringList>

class RkAPMPriceValueImpl : public QSharedData
{
public:
    virtual ~RkAPMPriceValueImpl() = default;

    static qint64 now() { return QDateTime::currentSecsSinceEpoch(); }

    RkMoney myPrice = RkMoney(-1);
    RkDiscountLimit myLimit;
    RkMoney myTransferUnitPrice = RkMoney(0);
    RkMoney myTransferBasePrice = RkMoney(0);
    RkMoney myNonOfferPrice = RkMoney(-1);
    qint64 myEndOfferDate = 0;
};

RkAPMPriceValue::RkAPMPriceValue() : d(new RkAPMPriceValueImpl) {}

RkAPMPriceValue::RkAPMPriceValue(const QDomElement& element) : d(new RkAPMPriceValueImpl)
{
    d->myPrice = RkMoney::fromXmlAttribute(element, QStringLiteral("price"), -1);
    d->myLimit = RkDiscountLimit(element);
    d->myTransferUnitPrice = RkMoney::fromXmlAttribute(element, QStringLiteral("transfer_unit_price"), 0);
    d->myTransferBasePrice = RkMoney::fromXmlAttribute(element, QStringLiteral("transfer_base_price"), 0);
    d->myNonOfferPrice = RkMoney::fromXmlAttribute(element, QStringLiteral("non_offer_price"), -1);
    d->myEndOfferDate = parseDateTimeEpoch(element.attribute(QStringLiteral("end_offer_date")));
}

RkAPMPriceValue::RkAPMPriceValue(const RkAPMPriceValue& other) = default;
RkAPMPriceValue& RkAPMPriceValue::operator=(const RkAPMPriceValue& other) = default;
RkAPMPriceValue::~RkAPMPriceValue() = default;

const RkAPMPriceValue* RkAPMPriceValue::invalidPrice()
{
    static const RkAPMPriceValue* const invalid = new RkAPMPriceValue;
    return invalid;
}

qint64 RkAPMPriceValue::parseDateTimeEpoch(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

bool RkAPMPriceValue::operator==(const RkAPMPriceValue& other) const
{
    if (d == other.d)
        return true;
    return d->myPrice == other.d->myPrice && d->myLimit == other.d->myLimit
        && d->myTransferUnitPrice == other.d->myTransferUnitPrice
        && d->myTransferBasePrice == other.d->myTransferBasePrice && d->myNonOfferPrice == other.d->myNonOfferPrice
        && d->myEndOfferDate == other.d->myEndOfferDate;
}

RkDiscountLimit RkAPMPriceValue::discountLimit() const { return d->myLimit; }
int RkAPMPriceValue::lowerLimit() const { return d->myLimit.lowerLimit(); }
int RkAPMPriceValue::upperLimit() const { return d->myLimit.upperLimit(); }
int RkAPMPriceValue::discountLevel() const { return d->myLimit.discountLevel(); }
RkDiscountModel RkAPMPriceValue::discountModel() const { return d->myLimit.discountModel(); }
RkMoney RkAPMPriceValue::price() const { return d->myPrice; }
RkMoney RkAPMPriceValue::baseTransferPrice() const { return d->myTransferBasePrice; }
RkMoney RkAPMPriceValue::unitTransferPrice() const { return d->myTransferUnitPrice; }
qint64 RkAPMPriceValue::endOfferDateEpoch() const { return d->myEndOfferDate; }

bool RkAPMPriceValue::isValid() const
{
    return d->myPrice.isValid() && d->myLimit.isValid();
}

bool RkAPMPriceValue::isOfferPriceValid() const
{
    return RkAPMPriceValueImpl::now() < d->myEndOfferDate;
}

RkMoney RkAPMPriceValue::nonOfferPrice() const
{
    return isOfferPriceValid() ? d->myNonOfferPrice : RkMoney(-1);
}

void RkAPMPriceValue::setDiscountModel(const RkDiscountModel& model)
{
    d->myLimit.setDiscountModel(model);
}

void RkAPMPriceValue::setUpperLimit(int upperLimit)
{
    d->myLimit.setUpperLimit(upperLimit);
}

QString RkAPMPriceValue::dump() const
{
    return QStringList{QStringLiteral("price: %1").arg(d->myPrice.toString()),
                       QStringLiteral("discount limit: (%1)").arg(d->myLimit.dump()),
                       QStringLiteral("transfer unit price: %1").arg(d->myTransferUnitPrice.toString()),
                       QStringLiteral("transfer base price: %1").arg(d->myTransferBasePrice.toString()),
                       QStringLiteral("non offer price: %1").arg(d->myNonOfferPrice.toString()),
                       QStringLiteral("end offer date: %1")
                           .arg(QDateTime::fromSecsSinceEpoch(d->myEndOfferDate).toString(Qt::ISODate))}
        .join(QStringLiteral("; "));
}

QDebug operator<<(QDebug debug, const RkAPMPriceValue& value)
{
    debug << value.dump();
    return debug;
}
