#include "RkArticlesGroup.h"

RkArticlesGroup::RkArticlesGroup() : d(new RkArticlesGroupImpl) {}

RkArticlesGroup::RkArticlesGroup(const RkArticleList& articles, const RkOrientation& orientation,
                                 const RkArticleClass& articleClass)
    : d(new RkArticlesGroupImpl(articles, orientation, articleClass))
{
}

RkArticlesGroup::RkArticlesGroup(const RkArticle& article) : d(new RkArticlesGroupImpl(article)) {}

RkArticlesGroup::~RkArticlesGroup() = default;

bool RkArticlesGroup::operator==(const RkArticlesGroup& other) const
{
    return d == other.d || *d == *other.d;
}

quint64 RkArticlesGroup::hashValue() const { return d->hashValue(); }
bool RkArticlesGroup::isValid() const { return d->isValid(); }
bool RkArticlesGroup::hasExplicitArticle() const { return d->hasExplicitArticle(); }
bool RkArticlesGroup::containsArticle(const RkArticle& article) const { return d->containsArticle(article); }
bool RkArticlesGroup::intersects(const RkArticlesGroup& other) const { return d->intersects(*other.d); }

bool RkArticlesGroup::intersectsExplicitly(const RkArticlesGroup& other) const
{
    return d->intersectsExplicitly(*other.d);
}

RkArticleList RkArticlesGroup::explicitArticles() const { return d->explicitArticles(); }
RkEmptyMeansAllSet<RkArticle> RkArticlesGroup::effectiveArticles() const { return d->effectiveArticles(); }

RkIndirectArticleDescription RkArticlesGroup::indirectArticlesDescription() const
{
    return d->indirectArticlesDescription();
}

RkEmptyMeansAllSet<RkPageBinding> RkArticlesGroup::allowedPageBinding() const { return d->allowedPageBinding(); }
RkArticle RkArticlesGroup::defaultArticle() const { return d->defaultArticle(); }
double RkArticlesGroup::defaultWidthHeightRatio() const { return d->defaultWidthHeightRatio(); }
bool RkArticlesGroup::isVisibleInList() const { return d->isVisibleInList(); }
bool RkArticlesGroup::canHandleSpotColor() const { return d->canHandleSpotColor(); }
QString RkArticlesGroup::describe() const { return d->describe(); }

QString RkArticlesGroup::describeDifference(const RkArticlesGroup& other) const
{
    return d->describeDifference(*other.d);
}

QString RkArticlesGroup::dump() const { return d->dump(); }
void RkArticlesGroup::toTemplates2Format(QDomElement& element) const { d->toTemplates2Format(element); }

// Every change goes to a group's own copy of the data (QSharedDataPointer
// detaches on non-const access).
void RkArticlesGroup::addArticle(const RkArticle& article) { d->addArticle(article); }
void RkArticlesGroup::addArticles(const RkArticleList& articles) { d->addArticles(articles); }
void RkArticlesGroup::addProductClass(const RkArticleClass& articleClass) { d->addProductClass(articleClass); }
void RkArticlesGroup::addOrientation(const RkOrientation& orientation) { d->addOrientation(orientation); }
void RkArticlesGroup::setAllowedCoverTypes(const RkCoverType& coverType) { d->setAllowedCoverTypes(coverType); }
void RkArticlesGroup::setMinimumSize(const RkSpaceMagnitude& size, bool force) { d->setMinimumSize(size, force); }

void RkArticlesGroup::setIndirectArticleDescription(const RkIndirectArticleDescription& description)
{
    d->setIndirectArticleDescription(description);
}

void RkArticlesGroup::expandProductsToCompatibles() { d->expandProductsToCompatibles(); }
void RkArticlesGroup::addAllowedPageBinding(const RkPageBinding& binding) { d->addAllowedPageBinding(binding); }
void RkArticlesGroup::setAllowedPageBinding(const RkPageBinding& binding) { d->setAllowedPageBinding(binding); }
void RkArticlesGroup::setVisibeInList(bool visible) { d->setVisibeInList(visible); }

QDebug operator<<(QDebug debug, const RkArticlesGroup& group)
{
    debug << group.dump();
    return debug;
}
