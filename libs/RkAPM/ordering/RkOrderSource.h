#pragma once

#include <QDebug>
#include <QDomElement>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include "RkAPMExport.h"
#include "RkDeliveryType.h"
#include "RkInputSource.h"

// The way an order reaches the service: sent online and collected in a shop,
// sent online and delivered by mail, or written to a disc for a shop. Part of
// every price key, so prices and permitted payments depend on it.
class RKAPM_EXPORT RkOrderSource
{
public:
    RkOrderSource() = default;
    RkOrderSource(const RkInputSource& inputSource, const RkDeliveryType& deliveryType);
    // Attributes "input_source" and "delivery_type"; a missing one reads as the
    // empty text and makes the order source invalid.
    explicit RkOrderSource(const QDomElement& element);

    static RkOrderSource onlinePointOfSale();
    static RkOrderSource onlineMailOrder();
    static RkOrderSource cdPointOfSale();
    // The order sources that exist for an input source, in ascending order.
    static QList<RkOrderSource> orderSources(const RkInputSource& inputSource);

    RkInputSource inputSource() const { return myInputSource; }
    RkDeliveryType deliveryType() const { return myDeliveryType; }

    bool isOnlinePointOfSale() const;
    bool isOnlineMailOrder() const;
    bool isCDPointOfSale() const;
    bool isPointOfSale() const;
    bool isMailOrder() const;
    bool isValid() const;

    bool operator==(const RkOrderSource& other) const;
    bool operator!=(const RkOrderSource& other) const { return !(*this == other); }
    bool operator<(const RkOrderSource& other) const;

    // "0_0", "0_1" or "1_0": the two keys joined by "_".
    QString toString() const;
    // "FC", "FM", "CC", else "UNKNOWN".
    QString toLogString() const;

private:
    int input() const;
    int delivery() const;

    RkInputSource myInputSource;
    RkDeliveryType myDeliveryType;
};

inline size_t qHash(const RkOrderSource& source, size_t seed = 0) noexcept
{
    return qHashMulti(seed, int(source.inputSource().value()), int(source.deliveryType().value()));
}

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkOrderSource& source);
