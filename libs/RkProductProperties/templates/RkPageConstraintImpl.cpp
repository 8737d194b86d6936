#include "RkPageConstraintImpl.h"

namespace {
template <class T>
bool emptyOrShared(const RkEmptyMeansAllSet<T>& a, const RkEmptyMeansAllSet<T>& b)
{
    return a.isEmpty() || b.isEmpty() || a.sharesRealKeysWith(b);
}
} // namespace

bool RkPageConstraintImpl::matchesPageType(const RkPageConstraintImpl& other) const
{
    return emptyOrShared(myPageTypes, other.myPageTypes);
}

bool RkPageConstraintImpl::matchesAlignment(const RkPageConstraintImpl& other) const
{
    return emptyOrShared(myAlignments, other.myAlignments);
}
