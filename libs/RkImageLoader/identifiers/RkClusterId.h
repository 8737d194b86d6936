#pragma once

#include <QDataStream>
#include <QDebug>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include "RkImageLoaderExport.h"

// The person a face belongs to. Negative numbers are reserved: -1 is no
// cluster, -100 the faces of no named person, -200 the root of the model's
// tree of persons, -300 the photos without faces.
class RKIMAGELOADER_EXPORT RkClusterId
{
public:
    static constexpr qint32 NullId = -1;
    static constexpr qint32 UnnamedId = -100;
    static constexpr qint32 RootId = -200;
    static constexpr qint32 NoFacesId = -300;

    RkClusterId() = default;
    explicit RkClusterId(qint32 id) : myId(id) {}

    qint32 id() const { return myId; }
    QString toString() const { return QString::number(myId); }
    bool isValid() const { return myId >= 0 || myId == UnnamedId || myId == RootId || myId == NoFacesId; }
    bool isNull() const { return myId == NullId; }
    bool isUnnamedId() const { return myId == UnnamedId; }
    bool isNoFacesId() const { return myId == NoFacesId; }
    QVariant toVariant() const;

    bool operator==(const RkClusterId& other) const { return myId == other.myId; }
    bool operator!=(const RkClusterId& other) const { return myId != other.myId; }
    bool operator<(const RkClusterId& other) const { return myId < other.myId; }
    bool operator>(const RkClusterId& other) const { return myId > other.myId; }
    bool operator<=(const RkClusterId& other) const { return myId <= other.myId; }
    bool operator>=(const RkClusterId& other) const { return myId >= other.myId; }

    QDataStream& operator<<(QDataStream& stream) const
    {
        stream << toString();
        return stream;
    }

private:
    qint32 myId = NullId;
};

Q_DECLARE_METATYPE(RkClusterId)

inline size_t qHash(const RkClusterId& id, size_t seed = 0) noexcept
{
    return qHash(id.id(), seed);
}

inline QDebug operator<<(QDebug debug, const RkClusterId& id)
{
    return debug << id.toString();
}
