#pragma once

#include <QDebug>
#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

#include "RkDesignElementID.h"
#include "RkJigType.h"
#include "RkModelBaseExport.h"

// The data of one design-element key; never changed after construction, so
// copies may cross threads.
class RKMODELBASE_EXPORT RkJigKeyImpl : public QSharedData
{
public:
    RkJigKeyImpl() = default;
    RkJigKeyImpl(const QString& source, const QString& name, RkJigTypeEnum type, const RkDesignElementID& id)
        : mySource(source), myName(name), myType(type), myId(id)
    {
    }
    virtual ~RkJigKeyImpl();

    QString mySource;
    QString myName;
    RkJigTypeEnum myType = JigTypeUnknown;
    RkDesignElementID myId;
};

// How registries and the status store know a design element: its source,
// name, kind and design element ID. The source is kept for the status file
// only; it takes no part in equality or hashing.
class RKMODELBASE_EXPORT RkJigKey
{
public:
    // The null key.
    RkJigKey();
    RkJigKey(const QString& source, const QString& name, const RkJigType& type, const RkDesignElementID& id);
    // Reads the attributes that toXML() writes.
    explicit RkJigKey(const QDomElement& element);
    virtual ~RkJigKey();
    RkJigKey(const RkJigKey& other) = default;
    RkJigKey(RkJigKey&& other) noexcept = default;
    RkJigKey& operator=(const RkJigKey& other) = default;
    RkJigKey& operator=(RkJigKey&& other) noexcept = default;

    // The key with empty source and name, kind 0 and ID 0.
    static const RkJigKey& NullJigKey();

    RkJigType type() const { return data().myType; }
    RkDesignElementID id() const { return data().myId; }
    QString name() const { return data().myName; }

    bool operator==(const RkJigKey& other) const;
    bool operator!=(const RkJigKey& other) const { return !(*this == other); }
    // The design element ID for a valid ID, else a hash of the name.
    size_t hashValue() const;
    bool isValid() const;
    QString toString() const;
    void toXML(QDomElement& element) const;

private:
    const RkJigKeyImpl& data() const;

    QExplicitlySharedDataPointer<RkJigKeyImpl> myData;
};

inline size_t qHash(const RkJigKey& key, size_t seed = 0) noexcept
{
    return qHash(key.hashValue(), seed);
}

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkJigKey& key);
