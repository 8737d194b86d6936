#pragma once

#include <QHash>
#include <QMetaType>

#include "RkModelBaseExport.h"

// The catalogue number of a design element; 0 names none. This first form holds
// the number only.
class RKMODELBASE_EXPORT RkDesignElementID
{
public:
    RkDesignElementID(int id = 0) : myId(id) {}

    int id() const { return myId; }
    bool isValid() const { return myId != 0; }
    bool operator==(const RkDesignElementID& other) const { return myId == other.myId; }
    bool operator!=(const RkDesignElementID& other) const { return myId != other.myId; }
    bool operator<(const RkDesignElementID& other) const { return myId < other.myId; }

private:
    int myId;
};

inline size_t qHash(const RkDesignElementID& id, size_t seed = 0)
{
    return qHash(id.id(), seed);
}

Q_DECLARE_METATYPE(RkDesignElementID)
