#pragma once

#include <QSharedData>
#include <QString>

#include "RkArticle.h"
#include "RkArticleList.h"
#include "RkEmptyMeansAllSet.h"
#include "RkIndirectArticleDescription.h"
#include "RkModelBaseExport.h"

class QDomElement;

// The shared data of an article group: articles named one by one, a
// description of further articles, and the effective set made of both, kept
// up to date by the mutators so that questions are hash look-ups.
class RKMODELBASE_EXPORT RkArticlesGroupImpl : public QSharedData
{
public:
    RkArticlesGroupImpl();
    explicit RkArticlesGroupImpl(const RkArticle& article);
    RkArticlesGroupImpl(const RkArticleList& articles, const RkOrientation& orientation, RkArticleClass articleClass);
    RkArticlesGroupImpl(const RkArticlesGroupImpl& other) = default;
    virtual ~RkArticlesGroupImpl();

    RkArticleList explicitArticles() const;
    bool hasExplicitArticle() const { return !myExplicitArticles.isEmpty(); }
    RkIndirectArticleDescription indirectArticlesDescription() const { return myDescription; }
    RkEmptyMeansAllSet<RkArticle> effectiveArticles() const { return myEffectiveArticles; }
    RkEmptyMeansAllSet<RkPageBinding> allowedPageBinding() const { return myDescription.pageBinding(); }
    bool isVisibleInList() const { return myVisibleInList; }
    void setVisibeInList(bool visible) { myVisibleInList = visible; }

    void toTemplates2Format(QDomElement& element) const;
    bool isValid() const;
    void updateEffectiveProducts();

    void addProductClass(const RkArticleClass& articleClass);
    void addOrientation(const RkOrientation& orientation);
    void setIndirectArticleDescription(const RkIndirectArticleDescription& description);
    void expandProductsToCompatibles();
    void setAllowedCoverTypes(const RkCoverType& coverType);
    void setMinimumSize(const RkSpaceMagnitude& size, bool force);
    void addArticle(const RkArticle& article);
    void addArticles(const RkArticleList& articles);
    // These change the description only; the effective set stays.
    void addAllowedPageBinding(const RkPageBinding& binding) { myDescription.addAllowedPageBinding(binding); }
    void setAllowedPageBinding(const RkPageBinding& binding) { myDescription.setAllowedPageBinding(binding); }

    bool canHandleSpotColor() const;
    QString dump() const;

    bool containsArticle(const RkArticle& article) const;
    bool intersects(const RkArticlesGroupImpl& other) const;
    bool intersectsExplicitly(const RkArticlesGroupImpl& other) const;
    QString describe() const;
    QString describeDifference(const RkArticlesGroupImpl& other) const;
    RkArticle defaultArticle() const;
    double defaultWidthHeightRatio() const;

    bool operator==(const RkArticlesGroupImpl& other) const;
    bool operator!=(const RkArticlesGroupImpl& other) const { return !(*this == other); }
    quint64 hashValue() const;

private:
    RkEmptyMeansAllSet<RkArticle> myExplicitArticles;
    RkIndirectArticleDescription myDescription;
    RkEmptyMeansAllSet<RkArticle> myEffectiveArticles;
    bool myVisibleInList = true;
};
