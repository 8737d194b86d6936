#pragma once

#include <QHashFunctions>
#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

class RkShippingGroupId;

enum RkExpressTypeEnum : int {
    ExpressableType_UNKNOWN = 0,
    ExpressableType_STANDARD = 1,
    ExpressableType_EXPRESS = 2,
};

// Standard or express shipping. The codes of the server and the resource
// files are "0" (standard) and "3" (express), not the values.
class RKAPM_EXPORT RkExpressType : public RkEnumWrapper<RkExpressTypeEnum>
{
public:
    RkExpressType(RkExpressTypeEnum value = ExpressableType_UNKNOWN) : RkEnumWrapper(value) {}
    explicit RkExpressType(const QString& text);

    void fillTable(Table* table) const override;

    QString iconName() const;
    // The name the database gives this express type for the shipping group.
    QString humanReadableName(const RkShippingGroupId& group) const;
};

inline size_t qHash(const RkExpressType& type, size_t seed = 0) noexcept
{
    return qHash(int(type.value()), seed);
}
