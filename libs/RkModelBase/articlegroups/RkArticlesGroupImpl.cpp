#include "RkArticlesGroupImpl.h"

#include <QDomElement>
#include <QStringList>

#include <algorithm>

#include "RkArticleId.h"
#include "RkTemplateCompatibilityManager.h"
#include "RkXMLBuilder.h"

namespace {
template <class Container>
QString orderTxtNames(const Container& articles)
{
    QStringList names;
    for (const RkArticle& article : articles)
        names.append(article.orderTxtName());
    return names.join(QStringLiteral(", "));
}

template <class Container>
QString dumpEntries(const Container& articles)
{
    QStringList entries;
    for (const RkArticle& article : articles)
        entries.append(QStringLiteral("%1-%2-%3")
                           .arg(article.orderTxtType(), article.articleClass().encode(),
                                RkArticleId(article.articleId()).toString()));
    return entries.join(QStringLiteral(", "));
}
} // namespace

RkArticlesGroupImpl::RkArticlesGroupImpl() = default;

RkArticlesGroupImpl::RkArticlesGroupImpl(const RkArticle& article)
{
    myExplicitArticles.insert(article);
    myEffectiveArticles.insert(article);
}

RkArticlesGroupImpl::RkArticlesGroupImpl(const RkArticleList& articles, const RkOrientation& orientation,
                                         RkArticleClass articleClass)
    : myDescription(orientation, articleClass)
{
    myExplicitArticles.reserve(articles.size());
    for (const RkArticle& article : articles)
        myExplicitArticles.insert(article);
    updateEffectiveProducts();
}

RkArticlesGroupImpl::~RkArticlesGroupImpl() = default;

RkArticleList RkArticlesGroupImpl::explicitArticles() const
{
    RkArticleList list(myExplicitArticles.values());
    std::sort(list.begin(), list.end());
    return list;
}

void RkArticlesGroupImpl::toTemplates2Format(QDomElement& element) const
{
    const RkArticleList representatives =
        RkSingleton<RkTemplateCompatibilityManager>::instance()->compressCompatible(explicitArticles());
    for (const RkArticle& article : representatives)
        RkXMLBuilder::buildDomElement(element, QStringLiteral("product"), article.orderTxtName());
    myDescription.toTemplates2Format(element);
}

bool RkArticlesGroupImpl::isValid() const
{
    return *this != RkArticlesGroupImpl();
}

void RkArticlesGroupImpl::updateEffectiveProducts()
{
    const QSet<RkArticle> described = myDescription.effectiveArticles();
    RkEmptyMeansAllSet<RkArticle> result = myExplicitArticles;
    for (const RkArticle& article : described)
        result.insert(article);
    myEffectiveArticles = result;
}

void RkArticlesGroupImpl::addProductClass(const RkArticleClass& articleClass)
{
    if (myDescription.addArticleClass(articleClass))
        updateEffectiveProducts();
}

void RkArticlesGroupImpl::addOrientation(const RkOrientation& orientation)
{
    myDescription.addOrientations(orientation);
    updateEffectiveProducts();
}

void RkArticlesGroupImpl::setIndirectArticleDescription(const RkIndirectArticleDescription& description)
{
    if (myDescription != description) {
        myDescription = description;
        updateEffectiveProducts();
    }
}

void RkArticlesGroupImpl::expandProductsToCompatibles()
{
    myExplicitArticles = RkSingleton<RkTemplateCompatibilityManager>::instance()->expandToCompatible(myExplicitArticles);
    updateEffectiveProducts();
}

void RkArticlesGroupImpl::setAllowedCoverTypes(const RkCoverType& coverType)
{
    myDescription.setAllowedCoverTypes(coverType);
    updateEffectiveProducts();
}

void RkArticlesGroupImpl::setMinimumSize(const RkSpaceMagnitude& size, bool force)
{
    if (myDescription.setMinimumSize(size, force))
        updateEffectiveProducts();
}

void RkArticlesGroupImpl::addArticle(const RkArticle& article)
{
    myExplicitArticles.insert(article);
    updateEffectiveProducts();
}

void RkArticlesGroupImpl::addArticles(const RkArticleList& articles)
{
    const qsizetype before = myExplicitArticles.size();
    for (const RkArticle& article : articles)
        myExplicitArticles.insert(article);
    if (myExplicitArticles.size() != before)
        updateEffectiveProducts();
}

bool RkArticlesGroupImpl::canHandleSpotColor() const
{
    return std::any_of(myEffectiveArticles.cbegin(), myEffectiveArticles.cend(),
                       [](const RkArticle& article) { return article.spotColorFeatureAvailable(); });
}

QString RkArticlesGroupImpl::dump() const
{
    return QStringList{
        QStringLiteral("explicitArticles: (%1)").arg(dumpEntries(myExplicitArticles)),
        QStringLiteral("indirectArticles: (%1)").arg(dumpEntries(myDescription.effectiveArticles())),
        QStringLiteral("effectivArticles: (%1)").arg(dumpEntries(myEffectiveArticles)),
        myVisibleInList ? QStringLiteral("is visible") : QStringLiteral("is invisible"),
    }
        .join(QStringLiteral("; "));
}

bool RkArticlesGroupImpl::containsArticle(const RkArticle& article) const
{
    if (myEffectiveArticles.isEmpty())
        return myDescription.restrictsNothing();
    if (!article.isValid())
        return true;
    return myEffectiveArticles.contains(article);
}

bool RkArticlesGroupImpl::intersects(const RkArticlesGroupImpl& other) const
{
    if (myEffectiveArticles.isEmpty())
        return myDescription.restrictsNothing();
    if (other.myEffectiveArticles.isEmpty())
        return true;
    return myEffectiveArticles.intersects(other.myEffectiveArticles);
}

bool RkArticlesGroupImpl::intersectsExplicitly(const RkArticlesGroupImpl& other) const
{
    return myExplicitArticles.sharesRealKeysWith(other.myExplicitArticles);
}

QString RkArticlesGroupImpl::describe() const
{
    return QStringLiteral("Explicit: {%1}, Indirect {%2}, Effective {%3}")
        .arg(orderTxtNames(myExplicitArticles), myDescription.describe(), orderTxtNames(myEffectiveArticles));
}

QString RkArticlesGroupImpl::describeDifference(const RkArticlesGroupImpl& other) const
{
    return QStringLiteral("explicit intersect {%1}, Implicit intersect {%2}")
        .arg(intersectsExplicitly(other) ? 1 : 0)
        .arg(intersects(other) ? 1 : 0);
}

RkArticle RkArticlesGroupImpl::defaultArticle() const
{
    if (myEffectiveArticles.isEmpty())
        return RkArticle::null();
    return *std::min_element(myEffectiveArticles.cbegin(), myEffectiveArticles.cend());
}

double RkArticlesGroupImpl::defaultWidthHeightRatio() const
{
    const RkArticle article = defaultArticle();
    if (article.isValid())
        return article.widthByHeight();
    return myDescription.defaultWidthHeightRatio();
}

bool RkArticlesGroupImpl::operator==(const RkArticlesGroupImpl& other) const
{
    return myExplicitArticles == other.myExplicitArticles && myDescription == other.myDescription
        && myVisibleInList == other.myVisibleInList;
}

quint64 RkArticlesGroupImpl::hashValue() const
{
    return quint64(myExplicitArticles.size()) + 100 * myDescription.hashValue();
}
