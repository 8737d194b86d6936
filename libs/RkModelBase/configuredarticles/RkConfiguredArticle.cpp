#include "RkConfiguredArticle.h"

RkConfiguredArticle::RkConfiguredArticle(const RkArticle& article, const QSize& customSize)
    : RkArticle(article), myCustomSize(customSize)
{
}

RkConfiguredArticle::~RkConfiguredArticle() = default;

RkArticle RkConfiguredArticle::article() const
{
    return RkArticle(static_cast<const RkArticle&>(*this));
}

bool RkConfiguredArticle::hasCustomSize() const
{
    return myCustomSize.width() >= 0 && myCustomSize.height() >= 0;
}

QSize RkConfiguredArticle::articleCustomSize() const
{
    if (!hasCustomSize() || myCustomSize.height() <= myCustomSize.width())
        return myCustomSize;
    return myCustomSize.transposed();
}

QSize RkConfiguredArticle::usablePrintSize(const RkPageType& pageType, int pageIndex) const
{
    if (hasCustomSize())
        return articleCustomSize();
    return RkArticle::usablePrintSize(pageType, pageIndex);
}
