#include "RkAPMDataBase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include "RkAPMShippingGroupManager.h"
#include "RkKeyAccount.h"
#include "RkPageOrganizationManager.h"
#include "RkProductAbstract.h"
#include "RkProductCheckerRegistry.h"
#include "RkProductList.h"
#include "RkProductRegistry.h"
#include "RkProductRegistryExpressFees.h"
#include "RkProductRegistryPaymentFees.h"
#include "RkProductRegistryShipmentMethodFees.h"
#include "RkProductRegistryTransferFees.h"
#include "RkProgramConfig.h"
#include "RkResourceFile.h"
#include "RkXMLLoader.h"

RkAPMDataBase::RkAPMDataBase()
    : myMutex(new QRecursiveMutex), myTransferFees(new RkProductRegistryTransferFees),
      myShipmentMethodFees(new RkProductRegistryShipmentMethodFees), myPaymentFees(new RkProductRegistryPaymentFees),
      myExpressFees(new RkProductRegistryExpressFees), myProducts(new RkProductRegistry)
{
    qInfo() << "Creating...";
    loadAllProducts();
    connect(RkKeyAccount::instance(), &RkKeyAccount::applicationKeyAccountChanged, this,
            &RkAPMDataBase::loadAllProducts);
    // Active shipping groups are those with products of this database.
    RkAPMShippingGroupManager::instance()->setProductCheck(
        [this](const RkShippingGroupId& group) { return !productsForShippingGroup(group).isEmpty(); });
    qInfo() << "Created.";
}

// Registries, products and the mutex live to the end of the process: pointers
// to products are held everywhere.
RkAPMDataBase::~RkAPMDataBase() = default;

void RkAPMDataBase::loadAllProducts()
{
    loadAllProductsFrom(RkResourceFile(RESOURCE_FILE_PRODUCTS).fileInfo(false, QString()));
}

void RkAPMDataBase::loadAllProductsFrom(const QFileInfo& file)
{
    if (RkProgramConfig::instance()->programID().id() == 8)
        return;
    updateProducts(RkXMLLoader::loadDocumentElement(file));
}

void RkAPMDataBase::updateProducts(const QDomNode& root)
{
    {
        QMutexLocker lock(myMutex);
        if (root.isNull())
            return;
        for (RkProductRegistryAbstract* registry : registries())
            registry->readProducts(root);
    }
    // After the mutex: both caches compute under their own locks through
    // this database.
    RkPageOrganizationManager::instance()->clearCache();
    RkProductCheckerRegistry::instance()->clearCaches();
    emit priceListUpdated();
}

void RkAPMDataBase::pleaseRestartTheSoftware()
{
    QMutexLocker lock(myMutex);
    myRestart = true;
}

bool RkAPMDataBase::softwareShouldBeRestarted() const
{
    QMutexLocker lock(myMutex);
    return myRestart;
}

QList<RkProductRegistryAbstract*> RkAPMDataBase::registries() const
{
    return {myProducts, myPaymentFees, myTransferFees, myExpressFees, myShipmentMethodFees};
}

RkProductAbstract* RkAPMDataBase::productAbstract(const RkProductType& type) const
{
    if (!type.isValid())
        return nullptr;
    QMutexLocker lock(myMutex);
    return myProducts->findProductAbstract(type);
}

RkProductAbstract* RkAPMDataBase::productAbstract(const RkArticleId& id) const
{
    QMutexLocker lock(myMutex);
    for (RkProductRegistryAbstract* registry : QList<RkProductRegistryAbstract*>{
             myProducts, myExpressFees, myTransferFees, myShipmentMethodFees, myPaymentFees})
        if (RkProductAbstract* product = registry->productWithArticleID(id))
            return product;
    return nullptr;
}

RkProductAbstract* RkAPMDataBase::transferProduct(const RkShippingGroupId& group) const
{
    QMutexLocker lock(myMutex);
    return myTransferFees->transferProduct(group);
}

RkProductAbstract* RkAPMDataBase::paymentFeeProduct(const RkPaymentMethod& method) const
{
    QMutexLocker lock(myMutex);
    return myPaymentFees->paymentFeeProduct(method);
}

RkProductAbstract* RkAPMDataBase::shipmentMethodFeeProduct(int shipmentMethod) const
{
    QMutexLocker lock(myMutex);
    return myShipmentMethodFees->shipmentMethodFeeProduct(shipmentMethod);
}

int RkAPMDataBase::idOfShipmentMethodFeeProduct(int shipmentMethod) const
{
    QMutexLocker lock(myMutex);
    return myShipmentMethodFees->idOfShipmentMethodFeeProduct(shipmentMethod);
}

bool RkAPMDataBase::expressFeeProductsExist() const
{
    QMutexLocker lock(myMutex);
    return myExpressFees->expressFeeProductsExist();
}

QList<const RkProductAbstract*> RkAPMDataBase::expressFeeProducts(const RkShippingGroupId& group) const
{
    QMutexLocker lock(myMutex);
    return myExpressFees->expressFeeProducts(group);
}

RkProductAbstract* RkAPMDataBase::expressFeeProduct(const RkExpressKey& key) const
{
    QMutexLocker lock(myMutex);
    return myExpressFees->expressFeeProduct(key);
}

RkExpressType RkAPMDataBase::expressType(const RkArticleId& id) const
{
    QMutexLocker lock(myMutex);
    return myExpressFees->expressType(id);
}

bool RkAPMDataBase::existsAnyAddOn(const RkArticleClass& articleClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->existsAnyAddOn(articleClass);
}

RkProductList RkAPMDataBase::addOnsForClass(const RkArticleClass& articleClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->allAddOns().filter(articleClass);
}

RkDiscountLimitSet RkAPMDataBase::discountLimits(const RkDiscountLimitListKey& key) const
{
    QMutexLocker lock(myMutex);
    return myProducts->discountLimits(key);
}

bool RkAPMDataBase::containsDiscountModel(const RkShippingGroupId& group, const RkAPMPriceKey& key,
                                          const RkDiscountModel& model) const
{
    QMutexLocker lock(myMutex);
    return myProducts->containsDiscountModel(group, key, model);
}

RkProductList RkAPMDataBase::productsForArticleClass(const RkArticleClass& articleClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->productsForArticleClass(articleClass);
}

RkProductList RkAPMDataBase::productsForShippingGroup(const RkShippingGroupId& group) const
{
    QMutexLocker lock(myMutex);
    return myProducts->productsForShippingGroup(group, true);
}

bool RkAPMDataBase::shippingTimesEnabled(const RkShippingGroupId& group, const RkOrderSource& source,
                                         const RkExpressType& type) const
{
    QMutexLocker lock(myMutex);
    return myProducts->shippingTimesEnabled(group, source, type);
}

bool RkAPMDataBase::shippingGroupHasUnitTransferPrice(const RkShippingGroupId& group, const RkAPMPriceKey& key) const
{
    QMutexLocker lock(myMutex);
    return myProducts->shippingGroupHasUnitTransferPrice(group, key);
}

QList<RkProductAbstract*> RkAPMDataBase::findDependentProducts(const RkArticleId& id,
                                                               const RkArticleClass& articleClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->findDependentProducts(id, articleClass);
}

RkProductAbstract* RkAPMDataBase::findDependentProduct(const RkArticleId& id, const RkPriceClass& priceClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->findDependentProduct(id, priceClass);
}

RkProductAbstract* RkAPMDataBase::findDependentProduct(const RkArticleId& id, const RkPriceClass& priceClass,
                                                       const QList<RkPriceClass>& fallbacks)
{
    if (RkProductAbstract* direct = findDependentProduct(id, priceClass))
        return direct;
    for (const RkPriceClass& fallback : fallbacks) {
        RkProductAbstract* intermediate = findDependentProduct(id, fallback);
        if (!intermediate)
            continue;
        QList<RkPriceClass> rest;
        for (const RkPriceClass& other : fallbacks)
            if (!(other == fallback))
                rest.append(other);
        if (RkProductAbstract* found = findDependentProduct(intermediate->articleId(), priceClass, rest))
            return found;
    }
    return nullptr;
}

bool RkAPMDataBase::existsDependentProduct(const RkArticleId& id, const RkArticleClass& articleClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->existsDependentProduct(id, articleClass);
}

QSet<RkProductAbstract*> RkAPMDataBase::findProducts(const RkEmptyMeansAllSet<RkArticleClass>& classes,
                                                     const RkEmptyMeansAllSet<RkCoverType>& coverTypes) const
{
    QMutexLocker lock(myMutex);
    return myProducts->findProducts(classes, coverTypes);
}

RkProductAbstract* RkAPMDataBase::mostEquivalentProduct(RkProductAbstract* product,
                                                        const RkArticleClass& articleClass) const
{
    QMutexLocker lock(myMutex);
    return myProducts->mostEquivalentProduct(product, articleClass);
}

bool RkAPMDataBase::productIsExpressable(RkProductAbstract* product) const
{
    if (!product)
        return false;
    QMutexLocker lock(myMutex);
    return product->isExpressable() && myExpressFees->hasAnyExpressFeeProduct(product->shippingGroupId());
}

bool RkAPMDataBase::productIsExpressable(const RkArticleId& id) const
{
    QMutexLocker lock(myMutex);
    return productIsExpressable(productAbstract(id));
}

bool RkAPMDataBase::shippingGroupIsExpressable(const RkShippingGroupId& group) const
{
    QMutexLocker lock(myMutex);
    for (RkProductAbstract* product : myProducts->productList(group))
        if (productIsExpressable(product))
            return true;
    return false;
}

RkExpressTypeList RkAPMDataBase::supportedExpressTypes(const RkShippingGroupId& group, const RkAPMPriceKey& key) const
{
    QMutexLocker lock(myMutex);
    RkExpressTypeList supported;
    for (const RkExpressType& type : myExpressFees->findExpressTypes(group, key))
        if (shippingTimesEnabled(group, key.orderSource(), type))
            supported.append(type);
    return supported;
}

RkProductAbstract* RkAPMDataBase::firstValidProductAbstract() const
{
    const RkProductList list = productsForArticleClass(RkArticleClass(RkArticleClassEnum(7)));
    return list.isEmpty() ? nullptr : list.first();
}

QString RkAPMDataBase::humanReadableName(const RkExpressType& type, const RkShippingGroupId& group) const
{
    switch (int(type.value())) {
    case ExpressableType_STANDARD:
        return QCoreApplication::translate("RkExpressType", "Standardversand");
    case ExpressableType_EXPRESS: {
        const RkProductAbstract* product = expressFeeProduct(RkExpressKey(group, type));
        return product ? product->name() : QString();
    }
    default:
        return QString();
    }
}
