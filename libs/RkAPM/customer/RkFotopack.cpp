#include "RkFotopack.h"

#include <tuple>

#include "RkAPMObjects.h"
#include "RkXMLParser.h"

RkFotopack::RkFotopack(const QDomElement& element)
    : myArticleId(RkArticleId::fromArtIdAttribute(element)),
      myResidualAmount(RkXMLParser::intAttribute(element, QStringLiteral("residual_amount"), 0)),
      myInitialAmount(RkXMLParser::intAttribute(element, QStringLiteral("initial_amount"), 0))
{
    myValidUntil = QDateTime::fromString(element.attribute(QStringLiteral("valid_until")).trimmed(), Qt::ISODate);
    if (!myValidUntil.isValid())
        myValidUntil = QDateTime::fromString(QStringLiteral("1970-05-26T09:30:00"), Qt::ISODate);
}

bool RkFotopack::isValid() const
{
    return RkAPMObjects::instance()->articleDefinition(myArticleId).isValid()
        && myValidUntil > QDateTime::currentDateTime();
}

bool RkFotopack::operator==(const RkFotopack& other) const
{
    return myArticleId == other.myArticleId && myResidualAmount == other.myResidualAmount
        && myInitialAmount == other.myInitialAmount && myValidUntil == other.myValidUntil;
}

bool RkFotopack::operator<(const RkFotopack& other) const
{
    const RkAPMObjects* objects = RkAPMObjects::instance();
    const RkAPMArticleDefinition mine = objects->articleDefinition(myArticleId);
    const RkAPMArticleDefinition theirs = objects->articleDefinition(other.myArticleId);
    const int groupA = mine.shippingGroupId().id();
    const int groupB = theirs.shippingGroupId().id();
    if (groupA != groupB)
        return groupA < groupB;
    const qint64 timeA = myValidUntil.toMSecsSinceEpoch();
    const qint64 timeB = other.myValidUntil.toMSecsSinceEpoch();
    if (myArticleId == other.myArticleId)
        return std::make_tuple(myValidUntil.date(), timeA, myResidualAmount, myInitialAmount)
            < std::make_tuple(other.myValidUntil.date(), timeB, other.myResidualAmount, other.myInitialAmount);
    const QSize sizeA = mine.printSizeInMM();
    const QSize sizeB = theirs.printSizeInMM();
    return std::make_tuple(sizeA.width(), sizeA.height(), myArticleId.id())
        < std::make_tuple(sizeB.width(), sizeB.height(), other.myArticleId.id());
}
