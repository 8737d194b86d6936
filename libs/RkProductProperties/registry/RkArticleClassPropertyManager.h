#pragma once

#include <QMap>
#include <QMutex>

#include "RkArticleClass.h"
#include "RkArticleClassProperties.h"
#include "RkProductPropertiesExport.h"
#include "RkSingleton.h"

// The photo-paper finish that the user chose per article class. The photo-print
// mode and the order code use it from different threads, so the map and the
// properties are changed and read under the manager's lock.
class RKPRODUCTPROPERTIES_EXPORT RkArticleClassPropertyManager : public RkSingleton<RkArticleClassPropertyManager>
{
    friend class RkSingleton<RkArticleClassPropertyManager>;

public:
    ~RkArticleClassPropertyManager();

    // A copy of the properties of the class; a class seen for the first time
    // gets its entry with the default photo paper.
    RkArticleClassProperties articleClassProperties(const RkArticleClass& articleClass);
    RkFotoPaperType paperType(const RkArticleClass& articleClass);
    void setPaperType(const RkArticleClass& articleClass, const RkFotoPaperType& paperType);

protected:
    RkArticleClassPropertyManager() = default;

private:
    RkArticleClassProperties* entry(const RkArticleClass& articleClass);

    QMutex myMutex;
    QMap<qint64, RkArticleClassProperties*> myProperties;
};
