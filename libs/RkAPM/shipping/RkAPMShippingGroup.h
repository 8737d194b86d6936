#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSharedDataPointer>
#include <QString>

#include "RkAPMExport.h"
#include "RkFotoPaperType.h"
#include "RkKeyAccountDataType.h"
#include "RkShippingGroupId.h"
#include "RkTransferModel.h"

class RkAPMShippingGroupImpl;

// One shipping group of the ordering details; never changed after reading.
class RKAPM_EXPORT RkAPMShippingGroup
{
public:
    RkAPMShippingGroup();
    RkAPMShippingGroup(const QDomElement& element, int priceListTabPosition);
    RkAPMShippingGroup(const RkAPMShippingGroup& other);
    RkAPMShippingGroup(RkAPMShippingGroup&& other) noexcept;
    RkAPMShippingGroup& operator=(const RkAPMShippingGroup& other);
    RkAPMShippingGroup& operator=(RkAPMShippingGroup&& other) noexcept;
    virtual ~RkAPMShippingGroup();

    bool operator==(const RkAPMShippingGroup& other) const;
    bool operator!=(const RkAPMShippingGroup& other) const { return !(*this == other); }

    RkShippingGroupId id() const;
    QDateTime lastChange(const RkKeyAccountDataType& type) const;
    int maxOrderItems() const;
    QString name() const;
    RkTransferModel transferModel() const;
    int priceListTabPosition() const;
    bool isBrand() const;
    QList<RkFotoPaperType> fotoPaperTypes() const;
    RkFotoPaperType defaultFotoPaperType() const;
    bool isValid() const;

    static bool lessThanPriceListTabPosition(const RkAPMShippingGroup& a, const RkAPMShippingGroup& b);
    static bool lessThanShippingGroupId(const RkShippingGroupId& a, const RkShippingGroupId& b);

private:
    QSharedDataPointer<RkAPMShippingGroupImpl> d;
};
