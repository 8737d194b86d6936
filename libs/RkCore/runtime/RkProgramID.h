#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include "RkCoreExport.h"

// The running program: 1 the editor, 2 the photo viewer, 4 the unit tests,
// 8 the background book-proposal service, 32 the settings editor; any other
// value (0 before the program has set it) is a generic program.
class RKCORE_EXPORT RkProgramID
{
public:
    constexpr RkProgramID(quint32 id = 0) : myId(id) {}
    constexpr quint32 id() const { return myId; }
    constexpr operator quint32() const { return myId; }

private:
    quint32 myId;
};

inline size_t qHash(const RkProgramID& program, size_t seed = 0) noexcept
{
    return qHash(program.id(), seed);
}
