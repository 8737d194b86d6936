#include "RkArticlePriceCalculator.h"

RkArticlePriceCalculator::RkArticlePriceCalculator(const RkArticle& article, int pageCount)
    : myArticle(article), myPageCount(pageCount), myStatistic(RkContentStatistic(0, 0, {}), RkPriceClass(), RkPriceClass())
{
}

RkArticlePriceCalculator::RkArticlePriceCalculator(const RkArticle& article, int pageCount,
                                                   const RkModelAddOnStatistic& statistic)
    : myArticle(article), myPageCount(pageCount), myStatistic(statistic)
{
}
