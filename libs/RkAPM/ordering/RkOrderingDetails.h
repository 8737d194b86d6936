#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include "RkAPMExport.h"
#include "RkAPMPriceKey.h"
#include "RkKeyAccountDataType.h"
#include "RkOrderingDetailsData.h"
#include "RkSingleton.h"

// How the customers of the current retail partner may order: order ways and
// the payments each permits, payment and shipment methods, currencies, bill
// texts, coupon limits and password rules, read from the partner's
// ordering-details resource.
//
// An update builds a complete new reading and then publishes it in one step;
// readers in any thread see either the old or the new reading, never a mix.
class RKAPM_EXPORT RkOrderingDetails : public QObject, public RkSingleton<RkOrderingDetails>
{
    Q_OBJECT
    friend class RkSingleton<RkOrderingDetails>;

public:
    ~RkOrderingDetails() override;

    bool requiresDOI() const { return data()->myRequiresDOI; }
    bool requiresAddressCheck() const { return data()->myRequiresAddressCheck; }
    bool requiresSalesTaxCheck() const { return data()->myRequiresSalesTaxCheck; }
    int defaultSellingPages() const { return data()->myDefaultSellingPages; }
    QString currency() const { return data()->myCurrency; }
    QString secondaryCurrency() const { return data()->mySecondaryCurrency; }
    bool hasSecondaryCurrency() const { return !data()->mySecondaryCurrency.isNull(); }
    double secondaryCurrencyFactor() const { return data()->mySecondaryCurrencyFactor; }
    int maxNumberOfCoupons() const { return data()->myMaxNumberOfCoupons; }
    int maxNumberOfDiscountCoupons() const { return data()->myMaxNumberOfDiscountCoupons; }
    RkPasswordPolicy passwordPolicy() const { return data()->myPasswordPolicy; }
    RkClientStrategyException clientStrategyException() const { return data()->myClientStrategyException; }
    bool canModifyAccountData() const;
    RkShippingGroupsTransferCalculationModel combinedGroupsTransfer() const
    {
        return data()->myTransferCalculationModel;
    }
    bool summarizedTransfers() const;
    bool maxTransferOnly() const;
    RkShipmentMethodList shipmentMethods() const { return data()->myShipmentMethods; }
    QList<RkDiscountModel> supportedDiscountModels() const { return data()->mySingleDescriptions.keys(); }
    QString billPositionDescriptionEach(const RkDiscountModel& model) const;
    QString billPositionDescriptionPackage(const RkDiscountModel& model) const;
    // True after a reading whose shipping-group settings contradict each
    // other: no order way is offered until a sound reading arrives.
    bool orderingDisabled() const { return data()->myOrderingDisabled; }

    QList<RkOrderSource> availableOrderSources() const { return data()->myPermittedPayments.keys(); }
    int numberOfOrderWays() const { return int(data()->myPermittedPayments.size()); }
    QList<RkAPMPriceKey> availablePriceKeys() const;
    bool keyAccountPermitsPOS() const;
    QList<RkPaymentId> permittedPayments(const RkOrderSource& source) const;
    bool orderSourceEnabled(const RkOrderSource& source) const;
    bool canCDPointOfSale() const { return orderSourceEnabled(RkOrderSource::cdPointOfSale()); }
    bool canOnlinePointOfSale() const { return orderSourceEnabled(RkOrderSource::onlinePointOfSale()); }
    bool canOnlineMailOrder() const { return orderSourceEnabled(RkOrderSource::onlineMailOrder()); }
    bool canAnyOnlineOrder() const { return canOnlineMailOrder() || canOnlinePointOfSale(); }
    bool canPointOfSale() const { return canOnlinePointOfSale() || canCDPointOfSale(); }
    bool canOnlyCdPointOfSale() const
    {
        return canCDPointOfSale() && !canOnlinePointOfSale() && !canOnlineMailOrder();
    }
    QList<RkPaymentClass> payClasses() const;
    // The list of one class as published by the latest reading; it stays
    // valid for whoever holds it, also across a later update.
    QSharedPointer<const RkPaymentMethodList> paymentMethods(const RkPaymentClass& payClass) const;
    RkPaymentMethodList paymentMethods() const;
    RkPaymentMethodList paymentMethods(const RkOrderSource& source) const;
    RkPaymentMethod paymentMethod(const RkOrderSource& source, const RkPaymentId& id, const QString& brand) const;
    RkPaymentMethod reasonableStartingPayment(const RkOrderSource& source, const RkPaymentMethod& current) const;
    RkShipmentMethod reasonableStartingShipmentMethod(const RkOrderSource& source,
                                                      const RkShipmentMethod& current) const;
    bool dataNeedsToBeUpdated(const RkKeyAccountDataType& type) const;
    bool priceListNeedsToBeUpdated() const;

    void setOnlineServicesReady(bool ready);
    // Reads a document element of the ordering-details resource and publishes
    // the result; update() does this with the partner's resource file.
    void updateFromElement(const QDomElement& root);

Q_SIGNALS:
    void changed();
    void onlineServicesReady(bool ready);
    // The reading was refused for contradictory settings; the text says why.
    void orderingDisabledChanged(const QString& reason);

public Q_SLOTS:
    void update();

private:
    RkOrderingDetails();

    QSharedPointer<const RkOrderingDetailsData> data() const;
    void initPaymentTypes(RkOrderingDetailsData& next) const;
    void updatePaymentMethods(RkOrderingDetailsData& next, const QDomElement& root) const;
    void updatePermittedPaymentMethods(RkOrderingDetailsData& next, const QDomElement& orderSources) const;
    QList<RkPaymentId> parsePermittedPayments(const QDomElement& orderWay) const;
    void updateDiscountLevelDescriptions(RkOrderingDetailsData& next, const QDomElement& discountTypes) const;
    void updateAvailableCurrencies(RkOrderingDetailsData& next, const QDomElement& currencies) const;
    void updateAvailableShippingGroups(const QDomElement& groups) const;
    void updateClientStrategyExceptions(RkOrderingDetailsData& next, const QDomElement& element) const;
    void updateShipmentMethods(RkOrderingDetailsData& next, const QDomElement& shipmentMethods) const;
    void updateNumberOfCoupons(RkOrderingDetailsData& next, const QDomElement& couponEntries) const;
    void updatePasswordPolicy(RkOrderingDetailsData& next, const QDomElement& policy) const;

    mutable QMutex myDataMutex;
    QSharedPointer<const RkOrderingDetailsData> myData;
    // Serialises whole updates; readers never wait for it.
    QMutex myUpdateMutex;
};
