#pragma once

#include <QObject>

#include "RkAPMArticleDefinitions.h"
#include "RkAPMArticleDeliveryTimes.h"
#include "RkAPMArticlePrices.h"
#include "RkAPMExport.h"
#include "RkKeyAccountDataType.h"
#include "RkSingleton.h"

// Owns the three per-article stores and reloads them after downloads.
class RKAPM_EXPORT RkAPMObjects : public QObject, public RkSingleton<RkAPMObjects>
{
    Q_OBJECT
    friend class RkSingleton<RkAPMObjects>;

public:
    RkAPMArticleDefinition articleDefinition(const RkArticleId& id) const { return myDefinitions.definition(id); }
    RkAPMArticlePriceInfo priceInfo(const RkArticleId& id) const { return myPrices.priceInfo(id); }
    RkAPMDeliveryTimes deliveryTimes(const RkArticleId& id) const { return myDeliveryTimes.deliveryTimes(id); }

public Q_SLOTS:
    void updateKeyAccountData();
    void updateKeyAccountData(const RkKeyAccountDataType& type);

protected:
    RkAPMObjects() = default;

private:
    RkAPMArticleDefinitions myDefinitions;
    RkAPMArticlePrices myPrices;
    RkAPMArticleDeliveryTimes myDeliveryTimes;
};
