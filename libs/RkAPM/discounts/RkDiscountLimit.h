#pragma once

#include <QDebug>
#include <QDomElement>
#include <QHashFunctions>
#include <QSharedDataPointer>
#include <QString>

#include "RkAPMExport.h"
#include "RkDiscountModel.h"

class RkDiscountLimitImpl;

// One grade of a price: its model, its level and the item counts it covers
// (upper limit -1: no bound). Implicitly shared.
class RKAPM_EXPORT RkDiscountLimit
{
public:
    RkDiscountLimit();
    RkDiscountLimit(const RkDiscountModel& model, int level, int lowerLimit, int upperLimit);
    // A copy with another model; model 0 keeps the copied one.
    RkDiscountLimit(const RkDiscountLimit& other, const RkDiscountModel& model);
    // Attributes "level", "quantity" and "type" of a price element.
    explicit RkDiscountLimit(const QDomElement& element);
    RkDiscountLimit(const RkDiscountLimit& other);
    RkDiscountLimit& operator=(const RkDiscountLimit& other);
    ~RkDiscountLimit();

    RkDiscountModel discountModel() const;
    int discountLevel() const;
    int lowerLimit() const;
    int upperLimit() const;
    bool wasBulkModel() const;

    bool isBulkModel() const;
    bool isFotoBasePackageLimit() const;
    bool isFotoBasePackageCombiLimmit() const;
    bool isFotoBasePackageBulkLimit() const;
    bool isValid() const;

    void setDiscountModel(const RkDiscountModel& model);
    void setUpperLimit(int upperLimit);

    bool operator==(const RkDiscountLimit& other) const;
    bool operator!=(const RkDiscountLimit& other) const { return !(*this == other); }
    bool operator<(const RkDiscountLimit& other) const;

    uint createHash() const;
    QString dump() const;

private:
    QSharedDataPointer<RkDiscountLimitImpl> d;
};

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkDiscountLimit& limit);

inline size_t qHash(const RkDiscountLimit& limit, size_t seed = 0) noexcept
{
    return qHash(limit.createHash(), seed);
}
