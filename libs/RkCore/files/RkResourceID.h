#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

#include "RkCoreExport.h"

// Flag bits of an identifier: 0 for files, URLs and projects, 1 for map tiles.
typedef int RkResourceIDBlockState;

class RkResourceIDImpl : public QSharedData
{
public:
    RkResourceIDImpl(const QString& name, RkResourceIDBlockState state);
    virtual ~RkResourceIDImpl() = default;

    static quint64 hashOf(const QString& name);

    const QString name;
    const RkResourceIDBlockState blockState;
    const quint64 hash;
};

// Names one resource that background work locks while it runs. Immutable;
// copies share one implementation.
class RKCORE_EXPORT RkResourceID
{
public:
    RkResourceID();
    RkResourceID(const QString& name, RkResourceIDBlockState state);
    RkResourceID(const RkResourceID& other) = default;
    RkResourceID(RkResourceID&& other) noexcept = default;
    RkResourceID& operator=(const RkResourceID& other) = default;
    RkResourceID& operator=(RkResourceID&& other) noexcept = default;
    virtual ~RkResourceID();

    static RkResourceID null();

    QString toString() const;
    RkResourceIDBlockState blockState() const;
    bool hasBlockingState(RkResourceIDBlockState flags) const;
    quint64 hash() const;
    quint64 calculateHash() const;

    bool operator==(const RkResourceID& other) const;
    bool operator!=(const RkResourceID& other) const { return !(*this == other); }
    bool operator<(const RkResourceID& other) const;

private:
    QExplicitlySharedDataPointer<RkResourceIDImpl> d;
};

inline size_t qHash(const RkResourceID& id, size_t seed = 0) noexcept
{
    return size_t(id.hash()) ^ seed;
}
