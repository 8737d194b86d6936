#include "RkArticleClassPropertyManager.h"

RkArticleClassPropertyManager::~RkArticleClassPropertyManager()
{
    qDeleteAll(myProperties);
}

RkArticleClassProperties* RkArticleClassPropertyManager::entry(const RkArticleClass& articleClass)
{
    RkArticleClassProperties*& properties = myProperties[qint64(articleClass.value())];
    if (!properties)
        properties = new RkArticleClassProperties;
    return properties;
}

RkArticleClassProperties RkArticleClassPropertyManager::articleClassProperties(const RkArticleClass& articleClass)
{
    QMutexLocker lock(&myMutex);
    return *entry(articleClass);
}

RkFotoPaperType RkArticleClassPropertyManager::paperType(const RkArticleClass& articleClass)
{
    QMutexLocker lock(&myMutex);
    return entry(articleClass)->paperType();
}

void RkArticleClassPropertyManager::setPaperType(const RkArticleClass& articleClass, const RkFotoPaperType& paperType)
{
    QMutexLocker lock(&myMutex);
    entry(articleClass)->setPaperType(paperType);
}
