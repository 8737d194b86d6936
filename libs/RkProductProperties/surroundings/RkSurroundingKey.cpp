#include "RkSurroundingKey.h"

RkSurroundingKey::RkSurroundingKey()
    : myContext(RkPageType(PageTypeNormalPage), RkPageAlignment(PageAlignmentLeft))
{
}

RkSurroundingKey::RkSurroundingKey(const RkPageContext& context, int pageIndex, const RkArticleVariants& variants)
    : myContext(context), myPageIndex(pageIndex), myVariants(variants)
{
}

bool RkSurroundingKey::operator==(const RkSurroundingKey& other) const
{
    return myPageIndex == other.myPageIndex && myContext == other.myContext && myVariants == other.myVariants;
}

bool RkSurroundingKey::isOkayFor(const RkSurroundingKey& other) const
{
    if (!myContext.matchesWith(other.myContext))
        return myPageIndex == other.myPageIndex;
    if (myPageIndex != -1)
        return myPageIndex == other.myPageIndex;
    return myVariants == other.myVariants || other.myPageIndex == -1;
}

QDebug operator<<(QDebug debug, const RkSurroundingKey& key)
{
    debug << key.pageType().encode() << key.alignment().encode() << key.pageIndex() << key.variant();
    return debug;
}
