#pragma once

#include <QDomElement>
#include <QList>

#include "RkProductPropertiesExport.h"
#include "RkProductionExtraPageGroup.h"

class RKPRODUCTPROPERTIES_EXPORT RkProductionExtraPageGroupList : public QList<RkProductionExtraPageGroup>
{
public:
    RkProductionExtraPageGroupList() = default;
    explicit RkProductionExtraPageGroupList(const QDomElement& element);
    virtual ~RkProductionExtraPageGroupList() = default;
    RkProductionExtraPageGroupList(const RkProductionExtraPageGroupList&) = default;
    RkProductionExtraPageGroupList& operator=(const RkProductionExtraPageGroupList&) = default;

    int totalPages() const;
};
