#pragma once

#include <QDomElement>
#include <QList>

#include "RkAPMExport.h"
#include "RkFotopack.h"

// The customer's photo packs that can still be redeemed, sorted.
class RKAPM_EXPORT RkFotopackList : public QList<RkFotopack>
{
public:
    void update(const QDomElement& customer);
    int totalInitialAmount() const;
    int totalResidualAmount() const;
    RkFotopackList filter(const RkArticleId& id) const;
    int totalResidualAmount(const RkArticleId& id) const;
};
