#include "RkIndirectArticleDescription.h"

#include "RkArticleList.h"

RkIndirectArticleDescription::RkIndirectArticleDescription() = default;

RkIndirectArticleDescription::RkIndirectArticleDescription(const RkArticle& article)
    : myRestriction(RkEmptyMeansAllSet<RkOrientation>(article.orientation()),
                    RkEmptyMeansAllSet<RkArticleClass>(article.articleClass()), RkEmptyMeansAllSet<RkCoverType>(),
                    RkEmptyMeansAllSet<RkPageBinding>(), RkSpaceMagnitude())
{
}

RkIndirectArticleDescription::RkIndirectArticleDescription(const RkOrientation& orientation,
                                                           const RkArticleClass& articleClass)
    : myRestriction(RkEmptyMeansAllSet<RkOrientation>::decompose(orientation),
                    RkEmptyMeansAllSet<RkArticleClass>::decompose(articleClass), RkEmptyMeansAllSet<RkCoverType>(),
                    RkEmptyMeansAllSet<RkPageBinding>(), RkSpaceMagnitude())
{
}

RkIndirectArticleDescription::~RkIndirectArticleDescription() = default;

RkEmptyMeansAllSet<RkOrientation> RkIndirectArticleDescription::findOrientations(const RkOrientation& orientation) const
{
    return RkEmptyMeansAllSet<RkOrientation>::decompose(orientation);
}

RkEmptyMeansAllSet<RkArticleClass> RkIndirectArticleDescription::findArticleClasses(
    const RkArticleClass& articleClass) const
{
    return RkEmptyMeansAllSet<RkArticleClass>::decompose(articleClass);
}

QSet<RkArticle> RkIndirectArticleDescription::effectiveArticles() const
{
    const RkArticleList articles = RkArticleList::findArticles(myRestriction);
    return QSet<RkArticle>(articles.begin(), articles.end());
}

RkIndirectArticleDescription& RkIndirectArticleDescription::operator+=(const RkIndirectArticleDescription& other)
{
    myRestriction += other.myRestriction;
    return *this;
}
