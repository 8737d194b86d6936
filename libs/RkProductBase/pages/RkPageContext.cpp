#include "RkPageContext.h"

RkPageContext::RkPageContext(const RkPageType& pageType, const RkPageAlignment& alignment)
    : myPageType(pageType), myAlignment(alignment)
{
}

bool RkPageContext::hasPageType(const RkPageType& pageType) const
{
    return myPageType.matches(pageType.value());
}

bool RkPageContext::hasAlignment(const RkPageAlignment& alignment) const
{
    return myAlignment.matches(alignment.value());
}

bool RkPageContext::matchesWith(const RkPageContext& other) const
{
    return hasPageType(other.myPageType) && hasAlignment(other.myAlignment);
}

bool RkPageContext::isValid() const
{
    return int(myPageType.value()) != 0 && int(myAlignment.value()) != 0;
}

bool RkPageContext::operator==(const RkPageContext& other) const
{
    return myPageType.value() == other.myPageType.value() && myAlignment.value() == other.myAlignment.value();
}

bool RkPageContext::operator<(const RkPageContext& other) const
{
    if (int(myPageType.value()) != int(other.myPageType.value()))
        return int(myPageType.value()) < int(other.myPageType.value());
    return int(myAlignment.value()) < int(other.myAlignment.value());
}

QString RkPageContext::dump() const
{
    return QStringLiteral("%1 %2").arg(myPageType.encode(), myAlignment.encode());
}

QDebug operator<<(QDebug debug, const RkPageContext& context)
{
    debug << context.dump();
    return debug;
}
