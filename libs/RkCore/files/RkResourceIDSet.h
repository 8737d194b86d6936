#pragma once

#include <QSet>
#include <QString>

#include "RkCoreExport.h"
#include "RkResourceID.h"

// The resources that one piece of background work locks.
class RKCORE_EXPORT RkResourceIDSet : public QSet<RkResourceID>
{
public:
    RkResourceIDSet() = default;
    RkResourceIDSet(const RkResourceID& id);
    RkResourceIDSet(std::initializer_list<RkResourceID> ids) : QSet<RkResourceID>(ids) {}
    RkResourceIDSet(const RkResourceIDSet&) = default;
    RkResourceIDSet(RkResourceIDSet&&) noexcept = default;
    RkResourceIDSet& operator=(const RkResourceIDSet&) = default;
    RkResourceIDSet& operator=(RkResourceIDSet&&) noexcept = default;
    virtual ~RkResourceIDSet();

    virtual bool operator<(const RkResourceIDSet& other) const;
    virtual bool intersects(const RkResourceIDSet& other) const;

    QString toString() const;
};
