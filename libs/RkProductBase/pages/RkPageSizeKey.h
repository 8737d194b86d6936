#pragma once

#include <QDebug>
#include <QString>

#include "RkPageContext.h"
#include "RkProductBaseExport.h"

// What a page size is asked for: a page type (on every alignment) and the page
// count on which the size depends.
class RKPRODUCTBASE_EXPORT RkPageSizeKey
{
public:
    RkPageSizeKey(const RkPageType& pageType, int pageCount);
    virtual ~RkPageSizeKey() = default;
    RkPageSizeKey(const RkPageSizeKey&) = default;
    RkPageSizeKey& operator=(const RkPageSizeKey&) = default;

    RkPageContext pageContext() const { return myPageContext; }
    RkPageType pageType() const { return myPageContext.pageType(); }
    RkPageAlignment alignment() const { return myPageContext.alignment(); }
    int pageCount() const { return myPageCount; }
    bool isValid() const;
    bool operator==(const RkPageSizeKey& other) const;
    bool operator!=(const RkPageSizeKey& other) const { return !(*this == other); }
    QString dump() const;

private:
    RkPageContext myPageContext;
    int myPageCount;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkPageSizeKey& key);
