#include "RkArticleClassManager.h"

#include <QSet>

#include "RkAPMDataBase.h"
#include "RkProductList.h"

bool RkArticleClassManager::isActive(const RkArticleClass& articleClass) const
{
    return !RkAPMDataBase::instance()->productsForArticleClass(articleClass).isEmpty();
}

QList<RkArticleClass> RkArticleClassManager::activeArticleClasses() const
{
    QList<RkArticleClass> active;
    for (RkArticleClassEnum single : RkArticleClass(ArticleClassArticle).splitToBitsSorted())
        if (isActive(RkArticleClass(single)))
            active.append(RkArticleClass(single));
    return active;
}
