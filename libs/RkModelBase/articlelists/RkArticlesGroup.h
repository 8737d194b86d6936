#pragma once

#include <QDebug>
#include <QSharedDataPointer>
#include <QString>

#include "RkArticlesGroupImpl.h"
#include "RkModelBaseExport.h"

class QDomElement;

// The articles something suits, typically a template or a design element:
// articles named one by one and a description of further articles by their
// properties. Copies share their data until one of them is changed.
class RKMODELBASE_EXPORT RkArticlesGroup
{
public:
    RkArticlesGroup();
    RkArticlesGroup(const RkArticleList& articles, const RkOrientation& orientation, const RkArticleClass& articleClass);
    explicit RkArticlesGroup(const RkArticle& article);
    RkArticlesGroup(const RkArticlesGroup& other) = default;
    RkArticlesGroup(RkArticlesGroup&& other) noexcept = default;
    RkArticlesGroup& operator=(const RkArticlesGroup& other) = default;
    RkArticlesGroup& operator=(RkArticlesGroup&& other) noexcept = default;
    virtual ~RkArticlesGroup();

    bool operator==(const RkArticlesGroup& other) const;
    bool operator!=(const RkArticlesGroup& other) const { return !(*this == other); }
    quint64 hashValue() const;
    bool isValid() const;
    bool hasExplicitArticle() const;
    bool containsArticle(const RkArticle& article) const;
    bool intersects(const RkArticlesGroup& other) const;
    bool intersectsExplicitly(const RkArticlesGroup& other) const;
    RkArticleList explicitArticles() const;
    RkEmptyMeansAllSet<RkArticle> effectiveArticles() const;
    RkIndirectArticleDescription indirectArticlesDescription() const;
    RkEmptyMeansAllSet<RkPageBinding> allowedPageBinding() const;
    RkArticle defaultArticle() const;
    double defaultWidthHeightRatio() const;
    bool isVisibleInList() const;
    bool canHandleSpotColor() const;
    QString describe() const;
    QString describeDifference(const RkArticlesGroup& other) const;
    QString dump() const;
    void toTemplates2Format(QDomElement& element) const;

    void addArticle(const RkArticle& article);
    void addArticles(const RkArticleList& articles);
    void addProductClass(const RkArticleClass& articleClass);
    void addOrientation(const RkOrientation& orientation);
    void setAllowedCoverTypes(const RkCoverType& coverType);
    void setMinimumSize(const RkSpaceMagnitude& size, bool force);
    void setIndirectArticleDescription(const RkIndirectArticleDescription& description);
    void expandProductsToCompatibles();
    void addAllowedPageBinding(const RkPageBinding& binding);
    void setAllowedPageBinding(const RkPageBinding& binding);
    void setVisibeInList(bool visible);

private:
    QSharedDataPointer<RkArticlesGroupImpl> d;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkArticlesGroup& group);
