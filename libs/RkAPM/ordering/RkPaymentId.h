#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QString>

#include "RkAPMExport.h"

// The number under which the order server knows a way of paying.
class RKAPM_EXPORT RkPaymentId
{
public:
    static constexpr int pointOfSale = 0;
    static constexpr int creditCards = 1;
    static constexpr int onlineTransfers = 9;
    static constexpr int klarna = 25;

    RkPaymentId() = default;
    RkPaymentId(int id) : myId(id) {}
    // A decimal number, blanks around it allowed; anything else gives -1.
    explicit RkPaymentId(const QString& text);

    int id() const { return myId; }
    bool isValid() const { return myId != -1; }
    bool isPOS() const { return myId == pointOfSale; }
    bool isKlarna() const { return myId == klarna; }
    QString toString() const { return QString::number(myId); }

    bool operator==(const RkPaymentId& other) const { return myId == other.myId; }
    bool operator!=(const RkPaymentId& other) const { return myId != other.myId; }
    bool operator<(const RkPaymentId& other) const { return myId < other.myId; }

private:
    int myId = -1;
};

inline size_t qHash(const RkPaymentId& id, size_t seed = 0) noexcept
{
    return qHash(id.id(), seed);
}

RKAPM_EXPORT QDebug operator<<(QDebug debug, const RkPaymentId& id);
