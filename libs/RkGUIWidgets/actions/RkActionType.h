#pragma once

#include <QHashFunctions>

#include "RkGUIWidgetsExport.h"

// The number of one user action of the program.
class RKGUIWIDGETS_EXPORT RkActionType
{
public:
    RkActionType(int type = 0) : myType(type) {}
    int type() const { return myType; }
    bool operator==(const RkActionType& other) const { return myType == other.myType; }

private:
    int myType;
};

inline size_t qHash(const RkActionType& type, size_t seed = 0)
{
    return ::qHash(type.type(), seed);
}
