#include "RkProductRestriction.h"

RkProductRestriction::RkProductRestriction() : d(new RkProductRestrictionImpl) {}

RkProductRestriction::RkProductRestriction(const RkEmptyMeansAllSet<RkOrientation>& orientations,
                                           const RkEmptyMeansAllSet<RkArticleClass>& articleClasses,
                                           const RkEmptyMeansAllSet<RkCoverType>& coverTypes,
                                           const RkEmptyMeansAllSet<RkPageBinding>& pageBindings,
                                           const RkSpaceMagnitude& minimumSize)
    : d(new RkProductRestrictionImpl(orientations, articleClasses, coverTypes, pageBindings, minimumSize))
{
}

RkProductRestriction::~RkProductRestriction() = default;
RkProductRestriction::RkProductRestriction(const RkProductRestriction&) = default;
RkProductRestriction::RkProductRestriction(RkProductRestriction&&) noexcept = default;
RkProductRestriction& RkProductRestriction::operator=(const RkProductRestriction&) = default;
RkProductRestriction& RkProductRestriction::operator=(RkProductRestriction&&) noexcept = default;

bool RkProductRestriction::operator==(const RkProductRestriction& other) const
{
    return d == other.d || d->equals(*other.d);
}

RkProductRestriction& RkProductRestriction::operator+=(const RkProductRestriction& other)
{
    if (d == other.d)
        return *this; // uniting with itself changes nothing
    d.detach();
    d->unite(*other.d);
    return *this;
}

bool RkProductRestriction::setMinimumSize(const RkSpaceMagnitude& size, bool force)
{
    d.detach();
    return d->setMinimumSize(size, force);
}

void RkProductRestriction::addOrientations(const RkOrientation& orientation)
{
    d.detach();
    d->addOrientations(orientation);
}

bool RkProductRestriction::addArticleClass(const RkArticleClass& articleClass)
{
    d.detach();
    return d->addArticleClass(articleClass);
}

void RkProductRestriction::setAllowedCoverTypes(const RkCoverType& coverType)
{
    d.detach();
    d->setAllowedCoverTypes(coverType);
}

void RkProductRestriction::setAllowedPageBinding(const RkPageBinding& binding)
{
    d.detach();
    d->setAllowedPageBinding(binding);
}

void RkProductRestriction::addAllowedPageBinding(const RkPageBinding& binding)
{
    d.detach();
    d->addAllowedPageBinding(binding);
}
