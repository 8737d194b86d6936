#pragma once

#include <atomic>

#include "TesselExport.h"
#include "vision/image/PlatformImageFunctionTable.h"

namespace tessel::vision::image {

// Keeps the host image table once the host has registered it.
class TESSEL_EXPORT PlatformImageFunctions
{
public:
    static PlatformImageFunctions& instance();

    const PlatformImageFunctionTable* tablePointer() const { return myTable.load(std::memory_order_acquire); }
    void setTablePointer(const PlatformImageFunctionTable* table) { myTable.store(table, std::memory_order_release); }
    // Fails as an invalid argument "Required value was null." while none is registered.
    const PlatformImageFunctionTable& table() const;

private:
    PlatformImageFunctions() = default;
    std::atomic<const PlatformImageFunctionTable*> myTable{nullptr};
};

// Stores the host's table; a later call replaces it. The engine never frees it.
TESSEL_EXPORT void registerPlatformImageFunctions(const PlatformImageFunctionTable* table);

} // namespace tessel::vision::image
