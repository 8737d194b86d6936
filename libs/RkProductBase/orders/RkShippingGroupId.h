#pragma once

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

#include "RkProductBaseExport.h"

// The order server's number of a shipping group; -1 means none, 0 is the
// combined transfer.
class RKPRODUCTBASE_EXPORT RkShippingGroupId
{
public:
    static const QString SHIPPING_GROUP_ID_KEY;

    RkShippingGroupId(int id = -1) : myId(id) {}
    explicit RkShippingGroupId(const QJsonObject& object);
    explicit RkShippingGroupId(const QDomElement& element, const QString& attributeName = SHIPPING_GROUP_ID_KEY);
    explicit RkShippingGroupId(const QDomNamedNodeMap& attributes,
                               const QString& attributeName = SHIPPING_GROUP_ID_KEY);

    static RkShippingGroupId createFrom(const QString& text);
    static QString defaultKey() { return SHIPPING_GROUP_ID_KEY; }

    int id() const { return myId; }
    bool isValid() const { return myId != -1; }
    bool isCombinedTransfer() const { return myId == 0; }
    QString toString() const { return QString::number(myId); }
    void toXML(QDomElement& element) const;
    void toJSON(QJsonObject& object) const;

    bool operator==(const RkShippingGroupId& other) const { return myId == other.myId; }
    bool operator==(int other) const { return myId == other; }
    bool operator!=(const RkShippingGroupId& other) const { return myId != other.myId; }
    bool operator<(const RkShippingGroupId& other) const { return myId < other.myId; }
    bool operator>(const RkShippingGroupId& other) const { return myId > other.myId; }
    bool operator<=(const RkShippingGroupId& other) const { return myId <= other.myId; }
    bool operator>=(const RkShippingGroupId& other) const { return myId >= other.myId; }

private:
    int myId = -1;
};

inline size_t qHash(const RkShippingGroupId& id, size_t seed = 0) noexcept
{
    return qHash(id.id(), seed);
}

RKPRODUCTBASE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkShippingGroupId& id);
RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkShippingGroupId& id);
