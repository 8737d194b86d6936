#include "RkArticleClassList.h"

RkArticleClassList RkArticleClassList::parseArticleClasses(const QString& text)
{
    RkArticleClassList list;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts, Qt::CaseSensitive)) {
        const RkArticleClass articleClass(piece);
        if (!articleClass.isNull())
            list.append(articleClass);
    }
    return list;
}

RkArticleClassList RkArticleClassList::filter(const RkArticleClass& articleClass) const
{
    RkArticleClassList result;
    for (const RkArticleClass& member : *this)
        if (member.matches(articleClass))
            result.append(member);
    return result;
}
