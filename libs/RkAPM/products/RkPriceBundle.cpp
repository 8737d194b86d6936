#include "RkPriceBundle.h"

RkPriceBundle::RkPriceBundle(const RkArticleId& articleId, const RkMoney& price, const RkMoney& nonOfferPrice,
                             int minCount)
    : myArticleId(articleId), myPrice(price), myNonOfferPrice(nonOfferPrice), myMinCount(minCount)
{
}

bool RkPriceBundle::operator==(const RkPriceBundle& other) const
{
    return myArticleId == other.myArticleId && myPrice == other.myPrice && myNonOfferPrice == other.myNonOfferPrice
           && myMinCount == other.myMinCount;
}

bool RkPriceBundle::operator<(const RkPriceBundle& other) const
{
    if (myPrice == other.myPrice)
        return myNonOfferPrice > other.myNonOfferPrice;
    return myPrice < other.myPrice;
}

QDebug operator<<(QDebug debug, const RkPriceBundle& bundle)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << bundle.articleId().id() << ' ' << bundle.price().amount() << ' '
                    << bundle.nonOfferPrice().amount() << ' ' << bundle.minCount();
    return debug;
}
