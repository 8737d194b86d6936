#pragma once

#include <cstddef>
#include <cstdint>

#include "TesselExport.h"
#include "api/runtime/Object.h"

// The handles of the exported table. A handle is not an address: it carries a
// tag, the index of a pooled cell and the cell's generation, so a foreign
// pointer, a released handle and a second release are all recognised without
// touching memory the handle does not own. Each cell holds one reference to
// its object; releasing flips the cell's state in one compare-and-swap and
// returns the cell to the pool at once (no collector thread is involved).
namespace tessel::api {

// A new handle of the object; null for no object.
TESSEL_EXPORT void* newHandle(Ref object);
// The object behind a live handle, nullptr for a null handle. A released,
// foreign or garbled handle fails as an invalid argument naming `parameter`.
TESSEL_EXPORT Object* resolveHandle(void* handle, const char* parameter);
// The same, as a shared reference.
TESSEL_EXPORT Ref sharedOfHandle(void* handle, const char* parameter);
// Ends the handle. A null handle does nothing; a second release or a foreign
// value is reported through the print handler and changes nothing.
TESSEL_EXPORT void releaseHandle(void* handle) noexcept;
// How many handles are live.
TESSEL_EXPORT int64_t liveHandleCount() noexcept;

} // namespace tessel::api
