#pragma once

#include <QList>
#include <QSet>
#include <initializer_list>

#include "RkAPMExport.h"
#include "RkExpressType.h"

class RkShippingGroupId;
class RkAPMPriceKey;

class RKAPM_EXPORT RkExpressTypeList : public QList<RkExpressType>
{
public:
    RkExpressTypeList() = default;
    RkExpressTypeList(const QList<RkExpressType>& types) : QList<RkExpressType>(types) {}
    RkExpressTypeList(const QList<RkExpressTypeEnum>& types);
    RkExpressTypeList(std::initializer_list<RkExpressTypeEnum> types);

    // Express only: standard shipping is no option of its own.
    static RkExpressTypeList allExpressTypes();
    // The express types the database offers for the shipping group and key.
    static RkExpressTypeList supportedExpressTypes(const RkShippingGroupId& group, const RkAPMPriceKey& key);

    RkExpressTypeList sorted() const;
    RkExpressTypeList filterOut(const RkExpressTypeList& other);
    RkExpressTypeList intersection(const RkExpressTypeList& other) const;
    QSet<RkExpressTypeEnum> asSet() const;

private:
    bool containsValue(RkExpressTypeEnum value) const;
};
