#pragma once

#include <optional>
#include <string>

#include "TesselExport.h"
#include "api/runtime/TypeRecord.h"

// What the bridges do with a failure: nothing may cross the C boundary, so a
// guarded slot stores it in this thread's error state and every other slot
// hands it to the print handler the host registered (and to the standard
// streams) before it returns a zero value.
namespace tessel::api {

// The signature of the host's print handler: its context and a handle of an
// UnhandledNativeException record that stays valid while the handler runs.
using PrintHandler = void (*)(void* context, void* record);

// Replaces the registration; the handler is called only when both are set.
TESSEL_EXPORT void registerPrintHandler(void* context, void* handler) noexcept;

// Called inside a catch block of a slot that does not guard itself.
TESSEL_EXPORT void reportUnhandled(const char* where) noexcept;
// Called inside a catch block of a guarded slot.
TESSEL_EXPORT void storeGuardedFailure() noexcept;
// A misuse that raised nothing (a second release): reported like an unhandled failure.
TESSEL_EXPORT void reportCallerError(const char* where, const char* text) noexcept;
// The bridge of a slot whose binding this build does not have.
TESSEL_EXPORT void reportUnavailable(const char* where, bool guarded) noexcept;

// The record given to the print handler.
struct UnhandledNativeException
{
    std::string message;
    std::string stackTrace;

    const std::string& getMessage() const { return message; }
    const std::string& getStackTrace() const { return stackTrace; }
};

// The single object of the record's companion.
struct UnhandledNativeExceptionCompanion
{
};

namespace records {
TESSEL_EXPORT extern const TypeRecord unhandledNativeException;
} // namespace records

} // namespace tessel::api
