#pragma once

#include <QDataStream>
#include <QDebug>
#include <QHashFunctions>
#include <QString>

#include "RkImageLoaderExport.h"

// The number of one face in face recognition; a type of its own so that it
// cannot be mixed up with the other identifiers.
class RKIMAGELOADER_EXPORT RkFaceId
{
public:
    RkFaceId() = default;
    explicit RkFaceId(qint32 id) : myId(id) {}

    qint32 id() const { return myId; }
    QString toString() const { return QString::number(myId); }
    bool isValid() const { return myId >= 0; }

    bool operator==(const RkFaceId& other) const { return myId == other.myId; }
    bool operator!=(const RkFaceId& other) const { return myId != other.myId; }
    bool operator<(const RkFaceId& other) const { return myId < other.myId; }
    bool operator>(const RkFaceId& other) const { return myId > other.myId; }
    bool operator<=(const RkFaceId& other) const { return myId <= other.myId; }
    bool operator>=(const RkFaceId& other) const { return myId >= other.myId; }

    QDataStream& operator<<(QDataStream& stream) const
    {
        stream << toString();
        return stream;
    }

private:
    qint32 myId = -1;
};

inline size_t qHash(const RkFaceId& id, size_t seed = 0) noexcept
{
    return qHash(id.id(), seed);
}

inline QDebug operator<<(QDebug debug, const RkFaceId& id)
{
    return debug << id.toString();
}
