#pragma once

#include <QDomElement>
#include <QHash>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkArticleIdSet.h"

// The add-on articles an article needs, by add-on class.
class RKAPM_EXPORT RkRequiredAddOns
{
public:
    RkRequiredAddOns() = default;
    explicit RkRequiredAddOns(const QDomElement& article);
    virtual ~RkRequiredAddOns() = default;

    RkArticleIdSet articleIds() const;
    RkArticleIdSet articleIds(const RkArticleClass& articleClass) const;
    bool operator==(const RkRequiredAddOns& other) const { return mySets == other.mySets; }
    bool operator!=(const RkRequiredAddOns& other) const { return !(*this == other); }

private:
    QHash<qint64, RkArticleIdSet> mySets;
};
