#pragma once

#include <QHash>
#include <QString>

#include "RkArticle.h"
#include "RkArticleList.h"
#include "RkEmptyMeansAllSet.h"
#include "RkModelBaseExport.h"
#include "RkSingleton.h"

// Which articles share their templates: read once from "compatibility.xml",
// where each group lists articles that can use each other's templates.
class RKMODELBASE_EXPORT RkTemplateCompatibilityManager : public RkSingleton<RkTemplateCompatibilityManager>
{
public:
    // Reads the resource folder's file.
    RkTemplateCompatibilityManager();
    // Reads the given file instead.
    explicit RkTemplateCompatibilityManager(const QString& filePath);
    virtual ~RkTemplateCompatibilityManager();

    void readXML();
    void readXML(const QString& filePath);

    // The list, then the other members of each listed article's group.
    RkArticleList expandToCompatible(const RkArticleList& articles) const;
    RkEmptyMeansAllSet<RkArticle> expandToCompatible(const RkEmptyMeansAllSet<RkArticle>& articles) const;
    // One article per group, the first met; articles in no group stay as they are.
    RkArticleList compressCompatible(const RkArticleList& articles) const;

private:
    QHash<RkArticle, RkArticleList> myGroups;
};
