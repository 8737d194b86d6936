#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSharedData>
#include <QString>

#include "RkFotoPaperType.h"
#include "RkKeyAccountDataType.h"
#include "RkShippingGroupId.h"
#include "RkTransferModel.h"

class RkAPMShippingGroupImpl : public QSharedData
{
public:
    RkAPMShippingGroupImpl() = default;
    RkAPMShippingGroupImpl(const QDomElement& element, int priceListTabPosition);
    virtual ~RkAPMShippingGroupImpl() = default;

    void parseShippingGroup(const QDomElement& element);
    void parseFotoPaperTypes(const QDomElement& element);
    RkFotoPaperType defaultFotoPaperType() const;

    RkShippingGroupId myId = RkShippingGroupId(-1);
    QHash<int, QDateTime> myLastChange;
    int myMaxOrderItems = 0;
    QString myName;
    RkTransferModel myTransferModel = RkTransferModel(TransferModel_UNKNOWN);
    bool myBrand = false;
    int myPriceListTabPosition = -1;
    QList<RkFotoPaperType> myFotoPaperTypes;
};
