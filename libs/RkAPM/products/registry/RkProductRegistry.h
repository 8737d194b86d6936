#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>

#include "RkArticleClass.h"
#include "RkCoverType.h"
#include "RkDiscountLimitListKey.h"
#include "RkDiscountLimitSet.h"
#include "RkDiscountModel.h"
#include "RkEmptyMeansAllSet.h"
#include "RkExpressType.h"
#include "RkOrderSource.h"
#include "RkPriceClass.h"
#include "RkProductList.h"
#include "RkProductRegistryAbstract.h"
#include "RkProductType.h"

class RkAPMArticleDefinition;
class RkAPMPriceKey;

// The articles and add-ons of the catalogue, indexed by article id, product
// type, shipping group and linked article ids. Owns its products; a product
// is never removed, only marked deprecated when a newer catalogue lacks it.
class RKAPM_EXPORT RkProductRegistry : public RkProductRegistryAbstract
{
public:
    RkProductRegistry();
    ~RkProductRegistry() override;

    RkProductAbstract* productWithArticleID(const RkArticleId& articleId) const override;
    void registerProduct(const QDomElement& element, RkProductAbstract* product) override;
    void setProductsDeprecated() override;
    QStringList xmlKeyWords() const override;

    RkProductList productList() const { return myProducts; }
    RkProductList productList(const RkArticleClass& articleClass) const;
    RkProductList productsForArticleClass(const RkArticleClass& articleClass) const;
    RkProductList productList(const RkShippingGroupId& group) const;
    RkProductList productsForShippingGroup(const RkShippingGroupId& group, bool withoutDeprecated) const;

    RkProductAbstract* findProductAbstract(const RkProductType& type) const;
    RkProductAbstract* findAddOnByProductType(const RkProductType& type) const;
    RkProductList allAddOns() const;
    bool existsAnyAddOn(const RkArticleClass& articleClass) const;
    QList<RkProductAbstract*> findAddOns(const RkArticleId& articleId) const;
    QList<RkProductAbstract*> findDependentProducts(const RkArticleId& articleId,
                                                    const RkArticleClass& articleClass) const;
    RkProductAbstract* findDependentProduct(const RkArticleId& articleId, const RkPriceClass& priceClass) const;
    bool existsDependentProduct(const RkArticleId& articleId, const RkArticleClass& articleClass) const;
    // Unlike an empty-means-all set, an empty result means that no product
    // matches; with both filters empty every listed product is returned.
    QSet<RkProductAbstract*> findProducts(const RkEmptyMeansAllSet<RkArticleClass>& classes,
                                          const RkEmptyMeansAllSet<RkCoverType>& covers) const;
    RkProductAbstract* findProductWithOrderTXTHead(const QString& head, const RkArticleClass& articleClass,
                                                   bool matchBorder, const QString& border) const;
    RkProductAbstract* mostEquivalentProduct(RkProductAbstract* product, const RkArticleClass& articleClass) const;

    RkDiscountLimitSet discountLimits(const RkDiscountLimitListKey& key) const;
    bool containsDiscountModel(const RkShippingGroupId& group, const RkAPMPriceKey& key,
                               const RkDiscountModel& model) const;
    bool shippingGroupHasUnitTransferPrice(const RkShippingGroupId& group, const RkAPMPriceKey& key) const;
    bool shippingTimesEnabled(const RkShippingGroupId& group, const RkOrderSource& source,
                              const RkExpressType& expressType) const;

protected:
    // A newer catalogue may give a product another type, group or links: the
    // indices and the lookup caches are built again from the products.
    void productsRead() override;

private:
    void index(RkProductAbstract* product, const RkAPMArticleDefinition& definition);
    void clearIndices();

    QList<RkProductAbstract*> myRegistered;
    RkProductList myProducts;
    QHash<RkProductType, RkProductAbstract*> myTypeIndex;
    QMultiHash<RkShippingGroupId, RkProductAbstract*> myGroupIndex;
    QMultiHash<RkArticleId, RkProductAbstract*> myLinkIndex;
    QHash<RkArticleId, RkProductAbstract*> myAddOnIndex;
    QHash<RkArticleId, RkProductAbstract*> myIdIndex;
    mutable QHash<RkProductType, RkProductAbstract*> myAddOnTypeCache;
    mutable QSet<RkProductType> myMissCache;
};
