#pragma once

#include <QList>

#include "RkArticleClass.h"
#include "RkProductBaseExport.h"

class RKPRODUCTBASE_EXPORT RkArticleClassList : public QList<RkArticleClass>
{
public:
    RkArticleClassList() = default;
    RkArticleClassList(const QList<RkArticleClass>& list) : QList<RkArticleClass>(list) {}

    static RkArticleClassList parseArticleClasses(const QString& text);
    RkArticleClassList filter(const RkArticleClass& articleClass) const;
};
