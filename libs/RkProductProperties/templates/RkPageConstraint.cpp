#include "RkPageConstraint.h"

#include <QStringList>

#include "RkPageConstraintImpl.h"
#include "RkXMLBuilder.h"

RkPageConstraint::RkPageConstraint() : d(new RkPageConstraintImpl) {}

RkPageConstraint::RkPageConstraint(const RkPageContext& context)
    : RkPageConstraint(context.pageType(), context.alignment())
{
}

RkPageConstraint::RkPageConstraint(const RkPageType& pageType, const RkPageAlignment& alignment)
    : d(new RkPageConstraintImpl)
{
    d->myPageTypes = RkEmptyMeansAllSet<RkPageType>::decompose(pageType);
    d->myAlignments = RkEmptyMeansAllSet<RkPageAlignment>::decompose(alignment);
}

RkPageConstraint::RkPageConstraint(const RkPageType& pageType)
    : RkPageConstraint(pageType, RkPageAlignment(PageAlignmentNone))
{
}

RkPageConstraint::RkPageConstraint(const RkPageConstraint& other) = default;
RkPageConstraint::RkPageConstraint(RkPageConstraint&& other) noexcept = default;
RkPageConstraint& RkPageConstraint::operator=(const RkPageConstraint& other) = default;
RkPageConstraint& RkPageConstraint::operator=(RkPageConstraint&& other) noexcept = default;
RkPageConstraint::~RkPageConstraint() = default;

void RkPageConstraint::ensureData()
{
    if (!d)
        d = new RkPageConstraintImpl;
}

void RkPageConstraint::setPageTypes(const RkPageType& pageType)
{
    ensureData();
    d->myPageTypes = RkEmptyMeansAllSet<RkPageType>::decompose(pageType);
}

void RkPageConstraint::addPageType(const RkPageType& pageType)
{
    ensureData();
    d->myPageTypes.unite(RkEmptyMeansAllSet<RkPageType>::decompose(pageType));
}

void RkPageConstraint::setIntendedAlignment(const RkPageAlignment& alignment)
{
    ensureData();
    d->myAlignments = RkEmptyMeansAllSet<RkPageAlignment>::decompose(alignment);
}

void RkPageConstraint::addIntendedAlignment(const RkPageAlignment& alignment)
{
    ensureData();
    d->myAlignments.unite(RkEmptyMeansAllSet<RkPageAlignment>::decompose(alignment));
}

RkEmptyMeansAllSet<RkPageType> RkPageConstraint::pageTypes() const
{
    return d ? d->myPageTypes : RkEmptyMeansAllSet<RkPageType>();
}

RkEmptyMeansAllSet<RkPageAlignment> RkPageConstraint::intendedAlignments() const
{
    return d ? d->myAlignments : RkEmptyMeansAllSet<RkPageAlignment>();
}

bool RkPageConstraint::isPageType(const RkPageType& pageType) const
{
    if (!pageType.isValid())
        return false;
    const RkEmptyMeansAllSet<RkPageType> own = pageTypes();
    if (own.isEmpty())
        return true;
    const RkEmptyMeansAllSet<RkPageType> flags = RkEmptyMeansAllSet<RkPageType>::decompose(pageType);
    if (flags.isEmpty())
        return true;
    return own.sharesRealKeysWith(flags);
}

bool RkPageConstraint::sharesPageType(const RkPageType& pageType) const
{
    if (!pageType.isValid())
        return false;
    return pageTypes().sharesRealKeysWith(RkEmptyMeansAllSet<RkPageType>::decompose(pageType));
}

bool RkPageConstraint::matches(const RkPageConstraint& other) const
{
    const RkPageConstraintImpl empty;
    const RkPageConstraintImpl& a = d ? *d : empty;
    const RkPageConstraintImpl& b = other.d ? *other.d : empty;
    return a.matchesPageType(b) && a.matchesAlignment(b);
}

bool RkPageConstraint::operator==(const RkPageConstraint& other) const
{
    if (d == other.d)
        return true;
    return pageTypes() == other.pageTypes() && intendedAlignments() == other.intendedAlignments();
}

namespace {
template <class T>
QString describeSet(const RkEmptyMeansAllSet<T>& set)
{
    QStringList texts;
    for (const T& member : set)
        texts.append(member.encodeCSV());
    return texts.join(QStringLiteral(", "));
}
} // namespace

QString RkPageConstraint::describe() const
{
    return QStringLiteral("SeitenTypen: {%1} Alignment {%2}")
        .arg(describeSet(pageTypes()), describeSet(intendedAlignments()));
}

QString RkPageConstraint::describeDifference(const RkPageConstraint& other) const
{
    if (matches(other))
        return QStringLiteral("Page Constraints Okay");
    const RkPageConstraintImpl empty;
    const RkPageConstraintImpl& a = d ? *d : empty;
    const RkPageConstraintImpl& b = other.d ? *other.d : empty;
    return QStringLiteral("Page Constraints differ: PageType: %1, Alignment %2")
        .arg(a.matchesPageType(b) ? 1 : 0)
        .arg(a.matchesAlignment(b) ? 1 : 0);
}

void RkPageConstraint::toXml(QDomElement& element) const
{
    for (const RkPageType& member : pageTypes())
        RkXMLBuilder::buildDomElement(element, QStringLiteral("pagetype"), member.encodeCSV());
    for (const RkPageAlignment& member : intendedAlignments())
        RkXMLBuilder::buildDomElement(element, QStringLiteral("intendedAlignment"), member.encodeCSV());
}
