#pragma once

#include <QDebug>
#include <QList>
#include <QSet>
#include <QSizeF>
#include <QString>

#include "RkArticle.h"
#include "RkArticleIdSet.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"
#include "RkProductComparationCriterion.h"
#include "RkProductTypeList.h"

class RkDeliveryType;
class RkExpressType;
class RkProductClassificationGroup;
class RkProductList;
class RkProductRestriction;
class RkShippingGroupId;

// An ordered list of articles; order is significant and kept by every
// filter, and the same article may appear more than once unless it is added
// with addWithoutDoubles.
class RKMODELBASE_EXPORT RkArticleList : public QList<RkArticle>
{
public:
    enum RkArticleSortCriterion {
        SortBySpaceMagnitude = 0,
        SortBySize = 1,
        SortByLayoutingSize = 2,
        SortByCover = 3,
        SortByPaper = 4,
        SortByBinding = 5,
        SortByPages = 6,
        SortByPrice = 7,
        SortByName = 9,
        SortByArticleClass = 10,
        SortByOrderTxtName = 11,
    };

    RkArticleList() = default;
    RkArticleList(const QList<RkArticle>& articles) : QList<RkArticle>(articles) {}
    explicit RkArticleList(const RkArticle& article) : QList<RkArticle>{article} {}
    explicit RkArticleList(const QList<QString>& orderTxtNames);
    explicit RkArticleList(const RkProductTypeList& productTypes);
    virtual ~RkArticleList() = default;
    RkArticleList(const RkArticleList&) = default;
    RkArticleList& operator=(const RkArticleList&) = default;

    static RkArticleList buildFromCSVOrderTxtNames(const QString& csv);
    static RkArticleList buildFromProductList(const RkProductList& products);
    static RkArticleList buildFromArticleIdSet(const RkArticleIdSet& ids);
    static RkArticleList findExpressFeeArticles(const RkShippingGroupId& shippingGroup);
    static RkArticleList allArticlesInArticleClass(const RkArticleClass& articleClass);
    static RkArticleList orderableArticlesForClass(const RkArticleClass& articleClass);
    static RkArticleList addOnsForClass(const RkArticleClass& articleClass);
    static RkArticleList findAllIn(const RkProductClassificationGroup& group);
    static RkArticleList parseArticleClassesOrProductTypes(const QString& text);
    static RkArticleList parseArticleClassesOrProductTypes(const QList<QString>& tokens);
    static RkArticleList createArticleListFor(const RkProductRestriction& restriction);
    // Built once per restriction and kept for the life of the process.
    static RkArticleList findArticles(const RkProductRestriction& restriction);
    static QList<QString> split(const QString& text);
    static double square(const QSizeF& size);

    bool anyCanHaveBorderColor() const;
    RkCropType defaultCropType() const;
    RkArticle firstFullyDefinedArticle() const;
    bool containsClass(const RkArticleClass& articleClass) const;
    bool containsArticleClass(const RkArticleClass& articleClass) const;
    bool allHaveArticleClass(const RkArticleClass& articleClass) const;
    bool articleClassVaries() const;
    RkArticleClass articleClasses() const;
    QList<RkArticleClass> containedArticleClasses() const;
    QSet<RkOrientation> containedOrientations() const;
    QSet<RkCropType> supportedCropTypes() const;
    bool containsArticleId(const RkArticleId& articleId) const;
    bool areAddOnsPossible(const RkArticleClass& articleClass) const;
    bool everyItemIsEspressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    bool anyItemIsEspressable() const;
    RkArticle anyWithPriceClass(const RkPriceClass& priceClass) const;
    // The variants that every article of the list offers, in the first one's order.
    RkConfiguredArticleVariantList possibleVariants() const;
    QList<QString> toStringList() const;
    QList<QString> orderTxtNames() const;
    QList<QString> visibleArticleNames() const;
    RkArticle cheapest() const;
    RkMoney cheapestPrice() const;

    RkArticleList filterConvertable() const;
    RkArticleList filterMinAvailablePageCount(unsigned pages) const;
    RkArticleList filterCompatible(const RkArticle& other, const RkProductComparationCriterion& criterion) const;
    RkArticleList filterOrderable(bool orderable) const;
    RkArticleList filterWithVariant(const QString& key, bool flag) const;
    RkArticleList filter(const RkArticleClass& articleClass, bool flag) const;
    RkArticleList filter(const RkSpaceMagnitude& magnitude) const;
    RkArticleList filterWithPrice(bool flag) const;
    RkArticleList filter(const RkPriceClassSet& priceClasses, bool flag) const;
    RkArticleList filter(const RkEmptyMeansAllSet<RkOrientation>& orientations) const;
    RkArticleList filter(const RkEmptyMeansAllSet<RkPageBinding>& bindings) const;
    RkArticleList filter(const RkEmptyMeansAllSet<RkCoverType>& coverTypes) const;
    RkArticleList filter(const RkEmptyMeansAllSet<RkPaperType>& paperTypes) const;
    RkArticleList filterGreaterThanOrBiggest(const RkSpaceMagnitude& magnitude) const;

    void addWithoutDoubles(const RkArticle& article);
    void addWithoutDoubles(const RkArticleList& articles);
    using QList<RkArticle>::removeAll;
    int removeAll(const RkArticleList& other);
    void sortBy(RkArticleSortCriterion criterion, Qt::SortOrder order);
    static void sortByCriterion(RkArticleList& list, RkArticleSortCriterion criterion, Qt::SortOrder order);

    static bool sizeIsLess(const RkArticle& a, const RkArticle& b);
    static bool sizeIsMore(const RkArticle& a, const RkArticle& b) { return sizeIsLess(b, a); }
    static bool nameIsLess(const RkArticle& a, const RkArticle& b);
    static bool nameIsMore(const RkArticle& a, const RkArticle& b) { return nameIsLess(b, a); }
    static bool articleClassIsLess(const RkArticle& a, const RkArticle& b);
    static bool articleClassIsMore(const RkArticle& a, const RkArticle& b) { return articleClassIsLess(b, a); }
    static bool orderTxtIsLess(const RkArticle& a, const RkArticle& b);
    static bool orderTxtIsMore(const RkArticle& a, const RkArticle& b) { return orderTxtIsLess(b, a); }
    static bool pagesAreLess(const RkArticle& a, const RkArticle& b);
    static bool pagesAreMore(const RkArticle& a, const RkArticle& b) { return pagesAreLess(b, a); }
    static bool priceIsLess(const RkArticle& a, const RkArticle& b);
    static bool priceIsMore(const RkArticle& a, const RkArticle& b) { return priceIsLess(b, a); }
    static bool expressIsLess(const RkArticle& a, const RkArticle& b);
    static bool expressIsMore(const RkArticle& a, const RkArticle& b) { return expressIsLess(b, a); }
    static bool layoutingIsLess(const RkArticle& a, const RkArticle& b);
    static bool layoutingIsMore(const RkArticle& a, const RkArticle& b) { return layoutingIsLess(b, a); }
    static bool coverIsLess(const RkArticle& a, const RkArticle& b);
    static bool coverIsMore(const RkArticle& a, const RkArticle& b) { return coverIsLess(b, a); }
    static bool paperIsLess(const RkArticle& a, const RkArticle& b);
    static bool paperIsMore(const RkArticle& a, const RkArticle& b) { return paperIsLess(b, a); }
    static bool bindingIsLess(const RkArticle& a, const RkArticle& b);
    static bool bindingIsMore(const RkArticle& a, const RkArticle& b) { return bindingIsLess(b, a); }
    static bool spaceMagnitudeIsLess(const RkArticle& a, const RkArticle& b);
    static bool spaceMagnitudeIsMore(const RkArticle& a, const RkArticle& b) { return spaceMagnitudeIsLess(b, a); }

private:
    template <class Test>
    RkArticleList filtered(Test test) const
    {
        RkArticleList result;
        for (const RkArticle& article : *this)
            if (test(article))
                result.append(article);
        return result;
    }
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkArticleList& articles);
