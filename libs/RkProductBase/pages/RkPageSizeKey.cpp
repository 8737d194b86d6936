#include "RkPageSizeKey.h"

RkPageSizeKey::RkPageSizeKey(const RkPageType& pageType, int pageCount)
    : myPageContext(pageType, RkPageAlignment(PageAlignmentAll)), myPageCount(pageCount)
{
}

bool RkPageSizeKey::isValid() const
{
    return myPageContext.isValid() && myPageCount >= 0;
}

bool RkPageSizeKey::operator==(const RkPageSizeKey& other) const
{
    return myPageCount == other.myPageCount && myPageContext == other.myPageContext;
}

QString RkPageSizeKey::dump() const
{
    return QStringLiteral("%1 %2").arg(myPageContext.dump()).arg(myPageCount);
}

QDebug operator<<(QDebug debug, const RkPageSizeKey& key)
{
    debug << key.dump();
    return debug;
}
