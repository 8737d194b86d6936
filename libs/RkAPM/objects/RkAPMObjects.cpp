#include "RkAPMObjects.h"

void RkAPMObjects::updateKeyAccountData()
{
    updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_PRODUCTS));
    updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES));
    updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_DELIVERY_TIMES));
}

void RkAPMObjects::updateKeyAccountData(const RkKeyAccountDataType& type)
{
    switch (int(type.value())) {
    case KEYACCOUNT_DATA_PRODUCTS:
        myDefinitions.load();
        break;
    case KEYACCOUNT_DATA_PRICES:
        myPrices.load();
        break;
    case KEYACCOUNT_DATA_DELIVERY_TIMES:
        myDeliveryTimes.load();
        break;
    default:
        break;
    }
}
