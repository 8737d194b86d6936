#include "RkProductionExtraPageGroupList.h"

RkProductionExtraPageGroupList::RkProductionExtraPageGroupList(const QDomElement& element)
{
    for (QDomElement item = element.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item")))
        append(RkProductionExtraPageGroup(item));
}

int RkProductionExtraPageGroupList::totalPages() const
{
    int total = 0;
    for (const RkProductionExtraPageGroup& group : *this)
        total += int(group.targetPages().size());
    return total;
}
