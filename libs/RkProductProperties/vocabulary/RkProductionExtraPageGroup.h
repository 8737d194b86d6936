#pragma once

#include <QDomElement>
#include <QList>

#include "RkProductPropertiesExport.h"
#include "RkProductionExtraPage.h"

// One prepared page file with the page positions that receive it.
class RKPRODUCTPROPERTIES_EXPORT RkProductionExtraPageGroup
{
public:
    // The most page positions one range of "target_pages" may name.
    static constexpr int MaxPagesPerRange = 10000;

    RkProductionExtraPageGroup() = default;
    explicit RkProductionExtraPageGroup(const QDomElement& element);
    virtual ~RkProductionExtraPageGroup() = default;
    RkProductionExtraPageGroup(const RkProductionExtraPageGroup&) = default;
    RkProductionExtraPageGroup& operator=(const RkProductionExtraPageGroup&) = default;

    QList<int> targetPages() const { return myTargetPages; }
    RkProductionExtraPage content() const { return myContent; }
    bool operator==(const RkProductionExtraPageGroup& other) const
    {
        return myContent.filename() == other.myContent.filename() && myTargetPages == other.myTargetPages;
    }
    static QList<int> decodeIntList(const QDomElement& element);

private:
    QList<int> myTargetPages;
    RkProductionExtraPage myContent;
};
