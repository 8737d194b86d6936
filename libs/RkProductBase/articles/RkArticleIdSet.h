#pragma once

#include <QSet>

#include "RkArticleId.h"
#include "RkProductBaseExport.h"

class RKPRODUCTBASE_EXPORT RkArticleIdSet : public QSet<RkArticleId>
{
public:
    RkArticleIdSet() = default;
    RkArticleIdSet(const QSet<RkArticleId>& set) : QSet<RkArticleId>(set) {}
    virtual ~RkArticleIdSet() = default;
    RkArticleIdSet(const RkArticleIdSet&) = default;
    RkArticleIdSet& operator=(const RkArticleIdSet&) = default;

    // Every number of the other set is in this one.
    bool extends(const RkArticleIdSet& other) const;
};
