#include "RkRequiredAddOns.h"

#include "RkXMLParser.h"

RkRequiredAddOns::RkRequiredAddOns(const QDomElement& article)
{
    const QDomElement group = article.firstChildElement(QStringLiteral("required_add_ons"));
    for (QDomElement entry = group.firstChildElement(QStringLiteral("required_add_on")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("required_add_on"))) {
        const RkArticleId id = RkArticleId::fromIdAttribute(entry);
        const RkArticleClass articleClass(entry.attribute(QStringLiteral("group")).trimmed());
        if (id.isValid() && !articleClass.isNull())
            mySets[qint64(articleClass.value())].insert(id);
    }
}

RkArticleIdSet RkRequiredAddOns::articleIds() const
{
    RkArticleIdSet all;
    for (const RkArticleIdSet& set : mySets)
        all.unite(set);
    return all;
}

RkArticleIdSet RkRequiredAddOns::articleIds(const RkArticleClass& articleClass) const
{
    return mySets.value(qint64(articleClass.value()));
}
