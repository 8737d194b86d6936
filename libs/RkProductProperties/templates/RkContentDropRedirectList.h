#pragma once

#include <QDomElement>
#include <QList>

#include "RkProductPropertiesExport.h"

// Page numbers whose dropped templates go to another page. A redirect covers a
// range of source pages; ranges are kept as ranges, so a huge range in a
// description costs nothing.
class RKPRODUCTPROPERTIES_EXPORT RkContentDropRedirectList
{
public:
    RkContentDropRedirectList() = default;
    explicit RkContentDropRedirectList(const QDomElement& element);
    virtual ~RkContentDropRedirectList() = default;
    RkContentDropRedirectList(const RkContentDropRedirectList&) = default;
    RkContentDropRedirectList& operator=(const RkContentDropRedirectList&) = default;

    // The target of the page, or the page itself when none is stored.
    int targetPage(int page) const;

private:
    struct Redirect
    {
        int first;
        int last;
        int target;
    };
    // In reading order; a later redirect replaces an earlier one for its pages.
    QList<Redirect> myRedirects;
};
