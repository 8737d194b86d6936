#pragma once

#include <QDataStream>
#include <QDebug>
#include <QHashFunctions>
#include <QString>

#include "RkProductBaseExport.h"

// The order number that the order server returns; empty for no order.
class RKPRODUCTBASE_EXPORT RkOrderId
{
public:
    RkOrderId() = default;
    explicit RkOrderId(const QString& text) : myText(text) {}
    virtual ~RkOrderId() = default;
    RkOrderId(const RkOrderId&) = default;
    RkOrderId(RkOrderId&&) = default;
    RkOrderId& operator=(const RkOrderId&) = default;
    RkOrderId& operator=(RkOrderId&&) = default;

    bool isValid() const { return !myText.isEmpty(); }
    void clear() { myText.clear(); }
    QString toString(bool replaceHyphens = false) const;

    bool operator==(const RkOrderId& other) const { return myText == other.myText; }
    bool operator!=(const RkOrderId& other) const { return myText != other.myText; }
    bool operator<(const RkOrderId& other) const { return myText < other.myText; }
    bool operator>(const RkOrderId& other) const { return myText > other.myText; }
    bool operator<=(const RkOrderId& other) const { return myText <= other.myText; }
    bool operator>=(const RkOrderId& other) const { return myText >= other.myText; }

private:
    QString myText;
};

inline size_t qHash(const RkOrderId& id, size_t seed = 0) noexcept
{
    return qHash(id.toString(), seed);
}

RKPRODUCTBASE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkOrderId& id);
RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkOrderId& id);
