#pragma once

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QString>

#include "RkCoreExport.h"

// The number of a retail partner. 0 is the empty number; only numbers above 0 are valid.
class RKCORE_EXPORT RkKeyAccountId
{
public:
    RkKeyAccountId(qint32 theId = 0);
    explicit RkKeyAccountId(const QDomElement& parent);

    qint32 id() const { return myId; }
    bool isValid() const { return myId > 0; }
    bool isTestClient() const;

    QString toString() const;
    // 0 for a text that is no decimal number or does not fit into 32 bits.
    static RkKeyAccountId fromString(const QString& text);

    // The order-server form: a child element "keyacc_id" holding the decimal number.
    static RkKeyAccountId fromDravo(const QDomElement& parent);
    QDomElement toDravo(QDomElement& parent) const;

    bool operator==(const RkKeyAccountId& other) const { return myId == other.myId; }
    bool operator!=(const RkKeyAccountId& other) const { return myId != other.myId; }
    bool operator<(const RkKeyAccountId& other) const { return myId < other.myId; }
    bool operator>(const RkKeyAccountId& other) const { return myId > other.myId; }
    bool operator<=(const RkKeyAccountId& other) const { return myId <= other.myId; }
    bool operator>=(const RkKeyAccountId& other) const { return myId >= other.myId; }

private:
    qint32 myId;
};

RKCORE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkKeyAccountId& id);
RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkKeyAccountId& id);
