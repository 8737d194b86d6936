#pragma once

#include <QDebug>

#include "RkArticleVariants.h"
#include "RkPageContext.h"
#include "RkProductPropertiesExport.h"

// What a page asks its surrounding for: its context, its index and the
// product's article variants.
class RKPRODUCTPROPERTIES_EXPORT RkSurroundingKey
{
public:
    RkSurroundingKey();
    RkSurroundingKey(const RkPageContext& context, int pageIndex, const RkArticleVariants& variants);
    virtual ~RkSurroundingKey() = default;
    RkSurroundingKey(const RkSurroundingKey&) = default;
    RkSurroundingKey& operator=(const RkSurroundingKey&) = default;

    RkPageContext pageContext() const { return myContext; }
    RkPageType pageType() const { return myContext.pageType(); }
    RkPageAlignment alignment() const { return myContext.alignment(); }
    int pageIndex() const { return myPageIndex; }
    RkArticleVariants variant() const { return myVariants; }
    bool operator==(const RkSurroundingKey& other) const;
    bool isOkayFor(const RkSurroundingKey& other) const;

private:
    RkPageContext myContext;
    int myPageIndex = -1;
    RkArticleVariants myVariants;
};

RKPRODUCTPROPERTIES_EXPORT QDebug operator<<(QDebug debug, const RkSurroundingKey& key);
