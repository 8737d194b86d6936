#include "RkModelAddOnStatistic.h"

RkModelAddOnStatistic::RkModelAddOnStatistic(const RkContentStatistic& statistic, const RkPriceClass& videoAddOn,
                                             const RkPriceClass& spotColorAddOn)
    : myStatistic(statistic), myVideoAddOn(videoAddOn), mySpotColorAddOn(spotColorAddOn)
{
}

RkModelAddOnStatistic::RkModelAddOnStatistic(const RkContentStatistic& statistic)
    : RkModelAddOnStatistic(statistic, RkPriceClass::create(QStringLiteral("VDO1")), RkPriceClass())
{
}
