#pragma once

#include <QDomNode>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>

#include "RkAPMExport.h"
#include "RkAPMPriceKey.h"
#include "RkArticleClass.h"
#include "RkArticleId.h"
#include "RkCoverType.h"
#include "RkDiscountLimitListKey.h"
#include "RkDiscountLimitSet.h"
#include "RkEmptyMeansAllSet.h"
#include "RkExpressKey.h"
#include "RkExpressTypeList.h"
#include "RkPriceClass.h"
#include "RkProductType.h"
#include "RkShippingGroupId.h"
#include "RkSingleton.h"

class RkPaymentMethod;
class RkProductAbstract;
class RkProductList;
class RkProductRegistry;
class RkProductRegistryAbstract;
class RkProductRegistryExpressFees;
class RkProductRegistryPaymentFees;
class RkProductRegistryShipmentMethodFees;
class RkProductRegistryTransferFees;

// Everything the partner sells, in memory: the products and the four kinds
// of fee products, behind one recursive mutex.
//
// An update never holds the mutex while it clears the caches of the page
// organisation and of the product checkers: both compute missing entries
// under their own locks by asking this database, so clearing them under the
// mutex could deadlock against such a computation.
class RKAPM_EXPORT RkAPMDataBase : public QObject, public RkSingleton<RkAPMDataBase>
{
    Q_OBJECT
    friend class RkSingleton<RkAPMDataBase>;

public:
    ~RkAPMDataBase() override;

    void loadAllProductsFrom(const QFileInfo& file);
    void updateProducts(const QDomNode& root);
    void pleaseRestartTheSoftware();
    bool softwareShouldBeRestarted() const;

    QList<RkProductRegistryAbstract*> registries() const;
    RkProductRegistry* products() const { return myProducts; }
    RkProductRegistryTransferFees* transferFees() const { return myTransferFees; }
    RkProductRegistryPaymentFees* paymentFees() const { return myPaymentFees; }
    RkProductRegistryExpressFees* expressFees() const { return myExpressFees; }
    RkProductRegistryShipmentMethodFees* shipmentMethodFees() const { return myShipmentMethodFees; }

    RkProductAbstract* productAbstract(const RkProductType& type) const;
    RkProductAbstract* productAbstract(const RkArticleId& id) const;
    RkProductAbstract* transferProduct(const RkShippingGroupId& group) const;
    RkProductAbstract* paymentFeeProduct(const RkPaymentMethod& method) const;
    RkProductAbstract* shipmentMethodFeeProduct(int shipmentMethod) const;
    int idOfShipmentMethodFeeProduct(int shipmentMethod) const;
    bool expressFeeProductsExist() const;
    QList<const RkProductAbstract*> expressFeeProducts(const RkShippingGroupId& group) const;
    RkProductAbstract* expressFeeProduct(const RkExpressKey& key) const;
    RkExpressType expressType(const RkArticleId& id) const;
    bool existsAnyAddOn(const RkArticleClass& articleClass) const;
    RkProductList addOnsForClass(const RkArticleClass& articleClass) const;
    RkDiscountLimitSet discountLimits(const RkDiscountLimitListKey& key) const;
    bool containsDiscountModel(const RkShippingGroupId& group, const RkAPMPriceKey& key,
                               const RkDiscountModel& model) const;
    RkProductList productsForArticleClass(const RkArticleClass& articleClass) const;
    RkProductList productsForShippingGroup(const RkShippingGroupId& group) const;
    bool shippingTimesEnabled(const RkShippingGroupId& group, const RkOrderSource& source,
                              const RkExpressType& type) const;
    bool shippingGroupHasUnitTransferPrice(const RkShippingGroupId& group, const RkAPMPriceKey& key) const;
    QList<RkProductAbstract*> findDependentProducts(const RkArticleId& id, const RkArticleClass& articleClass) const;
    RkProductAbstract* findDependentProduct(const RkArticleId& id, const RkPriceClass& priceClass) const;
    RkProductAbstract* findDependentProduct(const RkArticleId& id, const RkPriceClass& priceClass,
                                            const QList<RkPriceClass>& fallbacks);
    bool existsDependentProduct(const RkArticleId& id, const RkArticleClass& articleClass) const;
    // An empty set means that no product matches (with both filters empty,
    // every product is in the set).
    QSet<RkProductAbstract*> findProducts(const RkEmptyMeansAllSet<RkArticleClass>& classes,
                                                        const RkEmptyMeansAllSet<RkCoverType>& coverTypes) const;
    RkProductAbstract* mostEquivalentProduct(RkProductAbstract* product, const RkArticleClass& articleClass) const;

    bool productIsExpressable(RkProductAbstract* product) const;
    bool productIsExpressable(const RkArticleId& id) const;
    bool shippingGroupIsExpressable(const RkShippingGroupId& group) const;
    RkExpressTypeList supportedExpressTypes(const RkShippingGroupId& group, const RkAPMPriceKey& key) const;
    RkProductAbstract* firstValidProductAbstract() const;
    QString humanReadableName(const RkExpressType& type, const RkShippingGroupId& group) const;

public Q_SLOTS:
    void loadAllProducts();

Q_SIGNALS:
    void priceListUpdated();

protected:
    RkAPMDataBase();

private:
    QRecursiveMutex* myMutex;
    bool myRestart = false;
    RkProductRegistryTransferFees* myTransferFees;
    RkProductRegistryShipmentMethodFees* myShipmentMethodFees;
    RkProductRegistryPaymentFees* myPaymentFees;
    RkProductRegistryExpressFees* myExpressFees;
    RkProductRegistry* myProducts;
};
