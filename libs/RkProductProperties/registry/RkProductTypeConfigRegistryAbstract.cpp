#include "RkProductTypeConfigRegistryAbstract.h"

#include <algorithm>

#include "RkProductCheckerRegistry.h"
#include "RkProductTypeDescription.h"
#include "RkProductTypeDescriptionReader.h"

RkProductTypeConfigRegistryAbstract::RkProductTypeConfigRegistryAbstract()
    : myVoidDescription(new RkProductTypeDescription), myDescriptions(std::make_shared<const DescriptionMap>())
{
}

// The descriptions handed out as plain pointers live exactly as long as their
// registry.
RkProductTypeConfigRegistryAbstract::~RkProductTypeConfigRegistryAbstract()
{
    qDeleteAll(*myDescriptions);
    delete myVoidDescription;
}

std::shared_ptr<const RkProductTypeConfigRegistryAbstract::DescriptionMap>
RkProductTypeConfigRegistryAbstract::descriptions() const
{
    QMutexLocker lock(&myMapMutex);
    return myDescriptions;
}

void RkProductTypeConfigRegistryAbstract::load()
{
    QMutexLocker loadLock(&myLoadMutex);
    auto next = std::make_shared<DescriptionMap>(*descriptions());
    for (const QDir& folder : supervisedDirs()) {
        const QHash<RkProductType, RkProductTypeDescription*> read = RkProductTypeDescriptionReader(folder).readDir();
        for (auto it = read.constBegin(); it != read.constEnd(); ++it) {
            if (next->contains(it.key()))
                delete it.value();
            else
                next->insert(it.key(), it.value());
        }
    }
    QMutexLocker lock(&myMapMutex);
    myDescriptions = std::move(next);
}

bool RkProductTypeConfigRegistryAbstract::isValid(const RkProductType& productType)
{
    return exists(productType);
}

RkProductCheckerType RkProductTypeConfigRegistryAbstract::type() const
{
    return 4;
}

bool RkProductTypeConfigRegistryAbstract::isValidBoxStyle(const RkProductType&, const RkArticleVariants&)
{
    return true;
}

const RkProductTypeDescription* RkProductTypeConfigRegistryAbstract::description(const RkProductType& productType) const
{
    return descriptions()->value(productType, myVoidDescription);
}

const RkProductTypeDescription* RkProductTypeConfigRegistryAbstract::voidDescription() const
{
    return myVoidDescription;
}

bool RkProductTypeConfigRegistryAbstract::exists(const RkProductType& productType) const
{
    return description(productType)->isValid();
}

RkArticleClass RkProductTypeConfigRegistryAbstract::articleClass(const RkProductType& productType) const
{
    return description(productType)->articleClass();
}

bool RkProductTypeConfigRegistryAbstract::hasArticleClass(const RkProductType& productType,
                                                          const RkArticleClass& articleClass) const
{
    return description(productType)->articleClass().matches(articleClass);
}

RkPageTypeList RkProductTypeConfigRegistryAbstract::pageTypes(const RkProductType& productType, int pageCount) const
{
    return description(productType)->pageTypes(unsigned(std::max(0, pageCount)));
}

bool RkProductTypeConfigRegistryAbstract::horizontalPages(const RkProductType& productType) const
{
    return description(productType)->horizontalPages();
}

QList<int> RkProductTypeConfigRegistryAbstract::productionNumberingList(const RkProductType& productType,
                                                                        int pageCount) const
{
    return description(productType)->productionNumberingList(pageCount);
}

RkConfiguredArticleVariantList RkProductTypeConfigRegistryAbstract::variants(const RkProductType& productType) const
{
    return description(productType)->variants();
}

bool RkProductTypeConfigRegistryAbstract::fullBackgroundOnEachPage(const RkProductType& productType) const
{
    return description(productType)->putFullBackgroundOnEachPage();
}

bool RkProductTypeConfigRegistryAbstract::limitJigCategories(const RkProductType& productType,
                                                             const RkPageType& pageType,
                                                             const RkJigType& jigType) const
{
    return description(productType)->limitJigCategories(pageType, jigType);
}

RkThematicCategorySet RkProductTypeConfigRegistryAbstract::allowedJigCategories(const RkProductType& productType,
                                                                                const RkPageType& pageType,
                                                                                const RkJigType& jigType) const
{
    return description(productType)->allowedJigCategories(pageType, jigType);
}

bool RkProductTypeConfigRegistryAbstract::thereIsOnlyOneAllowedBackgroundCategory(const RkProductType& productType,
                                                                                  const RkPageType& pageType) const
{
    return allowedJigCategories(productType, pageType, RkJigType(JigTypeBackground)).size() == 1;
}

RkProductType RkProductTypeConfigRegistryAbstract::firstValidProduct(const RkProductTypeList& list) const
{
    for (const RkProductType& productType : list)
        if (exists(productType))
            return productType;
    return RkProductType();
}

RkProductTypeList RkProductTypeConfigRegistryAbstract::allProducts() const
{
    return RkProductTypeList(descriptions()->keys());
}

RkProductTypeList RkProductTypeConfigRegistryAbstract::allAvailableProducts() const
{
    RkProductTypeList available;
    RkProductCheckerRegistry* checkers = RkProductCheckerRegistry::instance();
    for (const RkProductType& productType : descriptions()->keys())
        if (checkers->isValid(productType, 7))
            available.append(productType);
    return available;
}

RkEmptyMeansAllSet<RkProductType> RkProductTypeConfigRegistryAbstract::findProducts(
    const RkEmptyMeansAllSet<RkArticleClass>& classes, const RkEmptyMeansAllSet<RkCoverType>& covers) const
{
    RkEmptyMeansAllSet<RkProductType> result;
    if (classes.isEmpty() && covers.isEmpty())
        return result;
    const auto map = descriptions();
    for (auto it = map->constBegin(); it != map->constEnd(); ++it) {
        if (!classes.isEmpty() && !classes.contains(it.value()->articleClass()))
            continue;
        if (!covers.isEmpty() && !covers.contains(it.value()->coverType()))
            continue;
        result.insert(it.key());
    }
    return result;
}

RkProductTypeList RkProductTypeConfigRegistryAbstract::findAllIn(const RkProductClassificationGroup& group) const
{
    RkProductTypeList result;
    const auto map = descriptions();
    for (const RkProductTypeDescription* description : *map)
        if (description->classification().group() == group)
            result.append(description->productType());
    return result;
}

RkProductClassificationManager RkProductTypeConfigRegistryAbstract::createProductClassifationManager(
    const RkArticleClass& articleClass) const
{
    QList<RkProductClassification> classifications;
    const auto map = descriptions();
    for (const RkProductTypeDescription* description : *map)
        if (description->articleClass().matches(articleClass))
            classifications.append(description->classification());
    return RkProductClassificationManager(classifications);
}

QStringList RkProductTypeConfigRegistryAbstract::sortPageFileNameListInInternOrder(const RkProductType& productType,
                                                                                  const QStringList& names) const
{
    if (names.isEmpty() || !productType.isValid())
        return names;
    const QList<int> numbers = productionNumberingList(productType, int(names.size()));
    QList<QPair<int, int>> order;
    for (int i = 0; i < names.size(); ++i)
        order.append(qMakePair(numbers.value(i), i));
    std::sort(order.begin(), order.end());
    QStringList sorted;
    for (const auto& entry : order)
        sorted.append(names.at(entry.second));
    return sorted;
}
