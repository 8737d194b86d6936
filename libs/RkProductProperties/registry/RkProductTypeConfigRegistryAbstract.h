#pragma once

#include <QDir>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <memory>

#include "RkArticleClass.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkCoverType.h"
#include "RkEmptyMeansAllSet.h"
#include "RkJigType.h"
#include "RkPageTypeList.h"
#include "RkProductChecker.h"
#include "RkProductClassificationManager.h"
#include "RkProductPropertiesExport.h"
#include "RkProductTypeList.h"
#include "RkThematicCategorySet.h"

class RkProductTypeDescription;

// The product descriptions of a set of folders, one per product type, and the
// answers to every question by product type. A product type that is not
// registered is answered by the empty void description.
//
// load() may run again while other threads read: it builds a new map beside
// the current one and swaps it in; descriptions are never deleted once
// registered, so pointers handed out stay valid.
class RKPRODUCTPROPERTIES_EXPORT RkProductTypeConfigRegistryAbstract : public RkProductChecker
{
public:
    using DescriptionMap = QHash<RkProductType, const RkProductTypeDescription*>;

    RkProductTypeConfigRegistryAbstract();
    ~RkProductTypeConfigRegistryAbstract() override;

    bool isValid(const RkProductType& productType) override;
    RkProductCheckerType type() const override;
    bool isValidBoxStyle(const RkProductType& productType, const RkArticleVariants& variants) override;
    virtual QList<QDir> supervisedDirs() const = 0;

    const RkProductTypeDescription* description(const RkProductType& productType) const;
    const RkProductTypeDescription* voidDescription() const;
    bool exists(const RkProductType& productType) const;
    RkArticleClass articleClass(const RkProductType& productType) const;
    bool hasArticleClass(const RkProductType& productType, const RkArticleClass& articleClass) const;
    RkPageTypeList pageTypes(const RkProductType& productType, int pageCount) const;
    bool horizontalPages(const RkProductType& productType) const;
    QList<int> productionNumberingList(const RkProductType& productType, int pageCount) const;
    RkConfiguredArticleVariantList variants(const RkProductType& productType) const;
    bool fullBackgroundOnEachPage(const RkProductType& productType) const;
    bool limitJigCategories(const RkProductType& productType, const RkPageType& pageType,
                            const RkJigType& jigType) const;
    RkThematicCategorySet allowedJigCategories(const RkProductType& productType, const RkPageType& pageType,
                                               const RkJigType& jigType) const;
    bool thereIsOnlyOneAllowedBackgroundCategory(const RkProductType& productType, const RkPageType& pageType) const;
    RkProductType firstValidProduct(const RkProductTypeList& list) const;
    RkProductTypeList allProducts() const;
    RkProductTypeList allAvailableProducts() const;
    RkEmptyMeansAllSet<RkProductType> findProducts(const RkEmptyMeansAllSet<RkArticleClass>& classes,
                                                   const RkEmptyMeansAllSet<RkCoverType>& covers) const;
    RkProductTypeList findAllIn(const RkProductClassificationGroup& group) const;
    RkProductClassificationManager createProductClassifationManager(const RkArticleClass& articleClass) const;
    QStringList sortPageFileNameListInInternOrder(const RkProductType& productType, const QStringList& names) const;
    void load();

protected:
    std::shared_ptr<const DescriptionMap> descriptions() const;

private:
    const RkProductTypeDescription* myVoidDescription;
    mutable QMutex myMapMutex;
    std::shared_ptr<const DescriptionMap> myDescriptions;
    // Serialises loads with each other; readers never wait for it.
    QMutex myLoadMutex;
};
