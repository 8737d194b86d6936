#include "api/runtime/FailureReport.h"

#include <cstdio>
#include <iostream>
#include <mutex>
#include <new>
#include <sstream>

#include "api/runtime/HandleTable.h"
#include "api/runtime/TypeRecord.h"
#include "base/Failure.h"
#include "base/NotImplemented.h"
#include "base/SafeOperations.h"

namespace tessel::api {

namespace records {
namespace {
const TypeRecord* const noInterfaces[] = {nullptr};
}
const TypeRecord unhandledNativeException{false, &any, noInterfaces, "tessel", "UnhandledNativeException"};
} // namespace records

namespace {

struct Registration
{
    std::mutex mutex;
    void* context = nullptr;
    PrintHandler handler = nullptr;
};

Registration& registration()
{
    static Registration* theRegistration = new Registration;
    return *theRegistration;
}

struct Described
{
    std::string kind;
    std::optional<std::string> message;
    std::string stackTrace;
};

// The exception being handled, as kind, message and trace.
Described describeCurrent()
{
    try {
        throw;
    } catch (const internal::Failure& failure) {
        return {failure.kindName(), failure.message(), failure.stackTrace()};
    } catch (const std::exception& exception) {
        return {internal::kindNameOf(exception), std::string(exception.what()), internal::Failure::currentStackTrace()};
    } catch (...) {
        return {"null", std::nullopt, internal::Failure::currentStackTrace()};
    }
}

void deliver(const char* where, const Described& failure) noexcept
{
    thread_local bool inHandler = false;
    const std::string message = failure.message ? *failure.message : std::string("no message");
    const std::string description = failure.kind + ": " + message;
    try {
        void* context = nullptr;
        PrintHandler handler = nullptr;
        {
            Registration& shared = registration();
            std::lock_guard lock(shared.mutex);
            context = shared.context;
            handler = shared.handler;
        }
        if (context && handler && !inHandler) {
            void* record = newHandle(makeObject(&records::unhandledNativeException,
                                                UnhandledNativeException{message, description + "\n" + failure.stackTrace}));
            inHandler = true;
            handler(context, record);
            inHandler = false;
            releaseHandle(record);
        }
    } catch (...) {
        inHandler = false;
    }
    std::fprintf(stdout, "Unhandled failure in %s\n", where);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", description.c_str());
    if (!failure.stackTrace.empty())
        std::fprintf(stderr, "%s\n", failure.stackTrace.c_str());
}

} // namespace

void registerPrintHandler(void* context, void* handler) noexcept
{
    Registration& shared = registration();
    std::lock_guard lock(shared.mutex);
    shared.context = context;
    shared.handler = reinterpret_cast<PrintHandler>(handler);
}

void reportUnhandled(const char* where) noexcept
{
    Described failure;
    try {
        failure = describeCurrent();
    } catch (...) {
        failure.kind = "null";
    }
    deliver(where, failure);
}

void storeGuardedFailure() noexcept
{
    try {
        const Described failure = describeCurrent();
        internal::storeFailure(failure.kind, failure.message, failure.stackTrace);
    } catch (...) {
        // Not even the text could be made: the state stays as the call left it.
    }
}

void reportCallerError(const char* where, const char* text) noexcept
{
    Described failure;
    try {
        failure = {"InvalidArgument", std::string(text), internal::Failure::currentStackTrace()};
    } catch (...) {
    }
    deliver(where, failure);
}

void reportUnavailable(const char* where, bool guarded) noexcept
{
    try {
        throw internal::NotImplemented(std::string("not available in this build: ") + where);
    } catch (...) {
        if (guarded) {
            internal::clearLastException();
            storeGuardedFailure();
        } else {
            reportUnhandled(where);
        }
    }
}

} // namespace tessel::api
