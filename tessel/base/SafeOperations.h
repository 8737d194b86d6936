#pragma once

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>

#include "TesselExport.h"
#include "base/Failure.h"

// Safe operations: the host calls the engine through plain functions that
// cannot carry a failure, so a failure becomes an absent result and its
// message and stack trace wait in two slots until the host fetches them.
//
// The slots are kept per thread: a failure stored by one thread can neither be
// cleared by nor reported to a safe operation running on another thread. The
// host reads them on the thread that made the call, right after the call.
namespace tessel::internal {

// The message of the last failure of a safe operation on this thread, if any.
TESSEL_EXPORT std::optional<std::string> lastError();
// Its stack trace, if any.
TESSEL_EXPORT std::optional<std::string> lastStacktrace();
// True when a failure is stored.
TESSEL_EXPORT bool checkForException();
// Empties both slots.
TESSEL_EXPORT void clearLastException();
// Prints the failure and stores "<kind>: <message>" (or "<kind>: Unknown error") and the trace.
TESSEL_EXPORT void storeFailure(const std::string& kind, const std::optional<std::string>& message,
                                const std::string& stackTrace);
// The kind name of a standard exception: the last component of its class name.
TESSEL_EXPORT std::string kindNameOf(const std::exception& exception);

// Runs the operation; an ordinary failure gives an absent result and fills
// the slots. Exhausted memory is fatal and passes on with both slots empty.
template <typename T>
struct IsSharedPointer : std::false_type {};
template <typename T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

// Shared pointers are absent as nullptr, every other result as an empty optional.
template <typename Operation>
auto runSafely(Operation&& operation)
{
    using Result = std::invoke_result_t<Operation>;
    using Optional = std::conditional_t<IsSharedPointer<Result>::value, Result, std::optional<Result>>;
    clearLastException();
    try {
        return Optional(operation());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const Failure& failure) {
        storeFailure(failure.kindName(), failure.message(), failure.stackTrace());
    } catch (const std::exception& exception) {
        storeFailure(kindNameOf(exception), std::string(exception.what()), Failure::currentStackTrace());
    } catch (...) {
        storeFailure("null", std::nullopt, Failure::currentStackTrace());
    }
    return Optional();
}

} // namespace tessel::internal
