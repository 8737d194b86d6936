#pragma once

#include <QString>
#include <vector>

#include "libtessel_api.h"

// What the table tests share: they reach the engine only as the host does,
// through the exported table.
namespace apitest {

inline const libtessel_SymbolTable* table()
{
    return libtessel_symbols();
}

// A handle of one class passed where a slot names another class of the same object.
template <typename To, typename From>
To as(From handle)
{
    return To{handle.pinned};
}

// Releases every handle it was given when the test ends.
class Handles
{
public:
    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles()
    {
        for (void* handle : myHandles)
            table()->ReleaseHandle(handle);
    }
    template <typename H>
    H operator()(H handle)
    {
        if (handle.pinned)
            myHandles.push_back(handle.pinned);
        return handle;
    }

private:
    std::vector<void*> myHandles;
};

// The text a slot returned, its buffer released.
inline QString text(char* value)
{
    if (!value)
        return QString();
    const QString out = QString::fromUtf8(value);
    table()->ReleaseString(value);
    return out;
}

} // namespace apitest
