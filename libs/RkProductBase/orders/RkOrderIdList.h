#pragma once

#include <QList>

#include "RkOrderId.h"
#include "RkProductBaseExport.h"

class RKPRODUCTBASE_EXPORT RkOrderIdList : public QList<RkOrderId>
{
public:
    RkOrderIdList() = default;
    RkOrderIdList(const QList<RkOrderId>& list) : QList<RkOrderId>(list) {}

    QString toString() const;
};
