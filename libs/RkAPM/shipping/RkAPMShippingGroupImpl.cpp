#include "RkAPMShippingGroupImpl.h"

#include <QDebug>

#include "RkArticleClass.h"
#include "RkXMLParser.h"

namespace {
const QDateTime& defaultChange()
{
    static const QDateTime theDefault = QDateTime::fromString(QStringLiteral("1970-05-26T09:30:00"), Qt::ISODate);
    return theDefault;
}

QDateTime readChange(const QDomElement& element, const QString& name)
{
    const QDateTime read = RkXMLParser::dateTimeAttribute(element, name, Qt::ISODate, QDateTime());
    return read.isValid() ? read : defaultChange();
}
} // namespace

RkAPMShippingGroupImpl::RkAPMShippingGroupImpl(const QDomElement& element, int priceListTabPosition)
    : myPriceListTabPosition(priceListTabPosition)
{
    if (element.tagName() != QLatin1String("group")) {
        qWarning() << "Tag name is not group";
        return;
    }
    parseShippingGroup(element);
}

void RkAPMShippingGroupImpl::parseShippingGroup(const QDomElement& element)
{
    myId = RkShippingGroupId(element);
    myName = element.attribute(QStringLiteral("name")).trimmed();
    myTransferModel = RkTransferModel(element.attribute(QStringLiteral("transfer_model")));
    myMaxOrderItems = RkXMLParser::intAttribute(element, QStringLiteral("max_order_items"), 0);
    myBrand = RkXMLParser::boolAttribute(element, QStringLiteral("brand_policy"), false);
    myLastChange.clear();
    myLastChange.insert(KEYACCOUNT_DATA_PRODUCTS, readChange(element, QStringLiteral("products_last_change")));
    myLastChange.insert(KEYACCOUNT_DATA_PRICES, readChange(element, QStringLiteral("prices_last_change")));
    myLastChange.insert(KEYACCOUNT_DATA_DELIVERY_TIMES,
                        readChange(element, QStringLiteral("delivery_times_last_change")));
    parseFotoPaperTypes(element);
}

void RkAPMShippingGroupImpl::parseFotoPaperTypes(const QDomElement& element)
{
    myFotoPaperTypes = RkFotoPaperType::createFromDravo(element.attribute(QStringLiteral("paper_type")).trimmed());
    if (myFotoPaperTypes.isEmpty())
        myFotoPaperTypes.append(RkFotoPaperType::defaultFor(RkArticleClass::createFromShippingGroupId(myId)));
}

RkFotoPaperType RkAPMShippingGroupImpl::defaultFotoPaperType() const
{
    if (myFotoPaperTypes.size() == 1)
        return myFotoPaperTypes.first();
    if (myFotoPaperTypes.isEmpty())
        return RkFotoPaperType(FotoPaperTypeNone);
    const RkFotoPaperType preferred = RkFotoPaperType::defaultFor(RkArticleClass::createFromShippingGroupId(myId));
    for (const RkFotoPaperType& type : myFotoPaperTypes)
        if (type == preferred)
            return type;
    return myFotoPaperTypes.first();
}
