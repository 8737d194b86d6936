#pragma once

#include <QList>

#include "RkArticleVariants.h"
#include "RkProductBaseExport.h"

class RKPRODUCTBASE_EXPORT RkArticleVariantsList : public QList<RkArticleVariants>
{
public:
    RkArticleVariantsList() = default;
    virtual ~RkArticleVariantsList() = default;
    RkArticleVariantsList(const RkArticleVariantsList&) = default;
    RkArticleVariantsList& operator=(const RkArticleVariantsList&) = default;

    bool containsBoxStyle(const RkArticleVariants& boxStyle) const;
};
