#include "RkProductRestrictionImpl.h"

#include <QStringList>

namespace {
// The OR of all members; the raw value type of the wrapper.
template <class W>
auto composed(const RkEmptyMeansAllSet<W>& set)
{
    typename W::Raw value = 0;
    for (const W& member : set)
        value |= W::Table::raw(member.value());
    return value;
}

// Member-wise equality of two sets of raw values.
template <class W>
bool sameMembers(const RkEmptyMeansAllSet<W>& a, const RkEmptyMeansAllSet<W>& b)
{
    if (a.size() != b.size())
        return false;
    for (const W& member : a)
        if (!b.contains(member))
            return false;
    return true;
}

template <class W>
quint64 xorOf(const RkEmptyMeansAllSet<W>& set)
{
    quint64 value = 0;
    for (const W& member : set) {
        if constexpr (sizeof(typename W::Raw) == 4)
            value ^= quint64(quint32(W::Table::raw(member.value())));
        else
            value ^= quint64(W::Table::raw(member.value()));
    }
    return value;
}

template <class W>
QString encoded(const typename W::Raw raw)
{
    const W value(W::Table::fromRaw(raw));
    return value.enumToStringTable()->encodeCSV(value.value());
}
} // namespace

RkProductRestrictionImpl::RkProductRestrictionImpl(const RkEmptyMeansAllSet<RkOrientation>& orientations,
                                                   const RkEmptyMeansAllSet<RkArticleClass>& articleClasses,
                                                   const RkEmptyMeansAllSet<RkCoverType>& coverTypes,
                                                   const RkEmptyMeansAllSet<RkPageBinding>& pageBindings,
                                                   const RkSpaceMagnitude& minimumSize)
    : myOrientations(orientations), myArticleClasses(articleClasses), myCoverTypes(coverTypes),
      myPageBindings(pageBindings), myMinimumSize(minimumSize)
{
}

RkOrientation RkProductRestrictionImpl::effectiveOrientation() const
{
    if (myOrientations.isEmpty())
        return RkOrientation(OrientationAll);
    return RkOrientation(RkOrientationEnum(composed(myOrientations)));
}

RkArticleClass RkProductRestrictionImpl::effectiveArticleClasses() const
{
    if (myArticleClasses.isEmpty())
        return RkArticleClass(ArticleClassPrintFun);
    return RkArticleClass(RkArticleClassEnum(composed(myArticleClasses)));
}

RkPageBinding RkProductRestrictionImpl::compositePageBinding() const
{
    return RkPageBinding(RkPageBindingEnum(composed(myPageBindings)));
}

RkCoverType RkProductRestrictionImpl::compositeCoverType() const
{
    return RkCoverType(RkCoverTypeEnum(composed(myCoverTypes)));
}

bool RkProductRestrictionImpl::isEmpty() const
{
    return myOrientations.isEmpty() && myArticleClasses.isEmpty() && myCoverTypes.isEmpty();
}

bool RkProductRestrictionImpl::restrictsNothing() const
{
    const bool anyOrientation = myOrientations.isEmpty() || (composed(myOrientations) & OrientationAll) != 0;
    return anyOrientation && myArticleClasses.isEmpty() && myCoverTypes.isEmpty() && myPageBindings.isEmpty()
           && int(myMinimumSize.value()) == 0;
}

bool RkProductRestrictionImpl::matches(const RkProductRestrictionImpl& other) const
{
    if (!myOrientations.isEmpty() && !other.myOrientations.isEmpty()
        && !myOrientations.intersects(other.myOrientations))
        return false;
    if (!myArticleClasses.isEmpty() && !other.myArticleClasses.isEmpty())
        return myArticleClasses.sharesRealKeysWith(other.myArticleClasses);
    return true;
}

bool RkProductRestrictionImpl::equals(const RkProductRestrictionImpl& other) const
{
    return sameMembers(myOrientations, other.myOrientations) && sameMembers(myArticleClasses, other.myArticleClasses)
           && sameMembers(myCoverTypes, other.myCoverTypes)
           && int(myMinimumSize.value()) == int(other.myMinimumSize.value())
           && sameMembers(myPageBindings, other.myPageBindings);
}

quint64 RkProductRestrictionImpl::hashValue() const
{
    const quint64 o = xorOf(myOrientations);
    const quint64 a = xorOf(myArticleClasses);
    const quint64 c = xorOf(myCoverTypes);
    const quint64 b = xorOf(myPageBindings);
    const quint64 m = quint64(quint32(int(myMinimumSize.value())));
    return (17 * o) ^ (23 * m) ^ (29 * c) ^ (51 * b) ^ a;
}

void RkProductRestrictionImpl::unite(const RkProductRestrictionImpl& other)
{
    myOrientations.unite(other.myOrientations);
    myArticleClasses.unite(other.myArticleClasses);
    for (const RkCoverType& cover : other.myCoverTypes)
        myCoverTypes.insert(cover);
    for (const RkPageBinding& binding : other.myPageBindings)
        myPageBindings.insert(binding);
    if (int(other.myMinimumSize.value()) < int(myMinimumSize.value()))
        myMinimumSize = other.myMinimumSize;
}

bool RkProductRestrictionImpl::setMinimumSize(const RkSpaceMagnitude& size, bool force)
{
    if (int(myMinimumSize.value()) != 0 && !force)
        return false;
    if (int(size.value()) == int(myMinimumSize.value()))
        return false;
    myMinimumSize = size;
    return true;
}

void RkProductRestrictionImpl::addOrientations(const RkOrientation& orientation)
{
    myOrientations.unite(orientations(orientation));
}

bool RkProductRestrictionImpl::addArticleClass(const RkArticleClass& articleClass)
{
    const qsizetype before = myArticleClasses.size();
    myArticleClasses.unite(articleClasses(articleClass));
    return myArticleClasses.size() != before;
}

void RkProductRestrictionImpl::setAllowedCoverTypes(const RkCoverType& coverType)
{
    myCoverTypes = RkEmptyMeansAllSet<RkCoverType>::decompose(coverType);
}

void RkProductRestrictionImpl::setAllowedPageBinding(const RkPageBinding& binding)
{
    myPageBindings = RkEmptyMeansAllSet<RkPageBinding>::decompose(binding);
}

void RkProductRestrictionImpl::addAllowedPageBinding(const RkPageBinding& binding)
{
    myPageBindings.insert(binding);
}

QString RkProductRestrictionImpl::describe() const
{
    const QStringList parts{
        QStringLiteral("o {%1}").arg(encoded<RkOrientation>(RkOrientation::Table::raw(effectiveOrientation().value()))),
        QStringLiteral("t {%1}").arg(
            encoded<RkArticleClass>(RkArticleClass::Table::raw(effectiveArticleClasses().value()))),
        QStringLiteral("c {%1}").arg(encoded<RkCoverType>(RkCoverType::Table::raw(compositeCoverType().value()))),
        QStringLiteral("b {%1}").arg(
            encoded<RkPageBinding>(RkPageBinding::Table::raw(compositePageBinding().value()))),
        QStringLiteral("s {%1}").arg(myMinimumSize.enumToStringTable()->encodeCSV(myMinimumSize.value())),
    };
    return parts.join(QStringLiteral(", "));
}

void RkProductRestrictionImpl::toTemplates2Format(QDomElement& element) const
{
    if (isEmpty())
        return;
    effectiveOrientation().toTemplates2Format(element);
    effectiveArticleClasses().toTemplates2Format(element);
    compositePageBinding().toTemplates2Format(element);
}

RkEmptyMeansAllSet<RkOrientation> RkProductRestrictionImpl::orientations(const RkOrientation& orientation)
{
    return RkEmptyMeansAllSet<RkOrientation>::decompose(orientation);
}

RkEmptyMeansAllSet<RkArticleClass> RkProductRestrictionImpl::articleClasses(const RkArticleClass& articleClass)
{
    return RkEmptyMeansAllSet<RkArticleClass>::decompose(articleClass);
}
