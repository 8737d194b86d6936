#include "RkTemplateCompatibilityManager.h"

#include <QDebug>
#include <QDomElement>
#include <QFileInfo>

#include "RkDirectoryConfig.h"
#include "RkXMLLoader.h"

RkTemplateCompatibilityManager::RkTemplateCompatibilityManager()
{
    readXML();
}

RkTemplateCompatibilityManager::RkTemplateCompatibilityManager(const QString& filePath)
{
    readXML(filePath);
}

RkTemplateCompatibilityManager::~RkTemplateCompatibilityManager() = default;

void RkTemplateCompatibilityManager::readXML()
{
    readXML(RkSingleton<RkDirectoryConfig>::instance()->vurerOde(QStringLiteral("/compatibility.xml"), false));
}

void RkTemplateCompatibilityManager::readXML(const QString& filePath)
{
    const QDomElement root = RkXMLLoader::loadDocumentElement(QFileInfo(filePath));
    for (QDomElement group = root.firstChildElement(QStringLiteral("group")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("group"))) {
        RkArticleList members;
        for (QDomElement item = group.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            members.append(RkArticle::createFromOrderTxtName(item.text()));
        for (const RkArticle& article : members) {
            if (myGroups.contains(article)) {
                qWarning() << "skipping Duplicate" << article.orderTxtName();
                continue;
            }
            myGroups.insert(article, members);
        }
    }
}

RkArticleList RkTemplateCompatibilityManager::expandToCompatible(const RkArticleList& articles) const
{
    RkArticleList result = articles;
    for (const RkArticle& article : articles)
        result.addWithoutDoubles(myGroups.value(article));
    return result;
}

RkEmptyMeansAllSet<RkArticle> RkTemplateCompatibilityManager::expandToCompatible(
    const RkEmptyMeansAllSet<RkArticle>& articles) const
{
    RkEmptyMeansAllSet<RkArticle> result = articles;
    if (articles.isEmpty())
        return result;
    for (const RkArticle& article : articles)
        for (const RkArticle& member : myGroups.value(article))
            result.insert(member);
    return result;
}

RkArticleList RkTemplateCompatibilityManager::compressCompatible(const RkArticleList& articles) const
{
    RkArticleList result;
    for (const RkArticle& article : articles) {
        const RkArticleList group = myGroups.value(article);
        bool represented = false;
        for (const RkArticle& member : group) {
            if (result.contains(member)) {
                represented = true;
                break;
            }
        }
        if (!represented)
            result.append(article);
    }
    return result;
}
