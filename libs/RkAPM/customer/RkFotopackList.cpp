#include "RkFotopackList.h"

#include <algorithm>

void RkFotopackList::update(const QDomElement& customer)
{
    clear();
    const QDomElement packs = customer.firstChildElement(QStringLiteral("photopacks"));
    for (QDomElement element = packs.firstChildElement(QStringLiteral("photopack")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("photopack"))) {
        const RkFotopack pack(element);
        if (pack.isValid())
            append(pack);
    }
    std::sort(begin(), end());
}

int RkFotopackList::totalInitialAmount() const
{
    int total = 0;
    for (const RkFotopack& pack : *this)
        total += pack.initialAmount();
    return total;
}

int RkFotopackList::totalResidualAmount() const
{
    int total = 0;
    for (const RkFotopack& pack : *this)
        total += pack.residualAmount();
    return total;
}

RkFotopackList RkFotopackList::filter(const RkArticleId& id) const
{
    RkFotopackList result;
    for (const RkFotopack& pack : *this)
        if (pack.articleId() == id)
            result.append(pack);
    return result;
}

int RkFotopackList::totalResidualAmount(const RkArticleId& id) const
{
    return filter(id).totalResidualAmount();
}
