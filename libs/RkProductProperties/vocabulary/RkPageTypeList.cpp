#include "RkPageTypeList.h"

RkPageTypeList::RkPageTypeList(const QString& text)
{
    for (const QString& piece : text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive))
        append(RkPageType(piece.trimmed()));
}

void RkPageTypeList::appendEnum(const QList<RkPageTypeEnum>& values)
{
    for (RkPageTypeEnum value : values)
        append(RkPageType(value));
}

bool RkPageTypeList::containsMatch(const RkPageType& pageType) const
{
    for (const RkPageType& own : *this)
        if (own.matches(pageType.value()))
            return true;
    return false;
}

bool RkPageTypeList::containsPanoPageType() const
{
    for (const RkPageType& own : *this)
        if (own == PageTypePanoBasePage)
            return true;
    return false;
}
