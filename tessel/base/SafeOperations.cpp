#include "base/SafeOperations.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>
#include <typeinfo>

namespace tessel::internal {

namespace {

struct Slots
{
    std::optional<std::string> myLastError;
    std::optional<std::string> myLastStacktrace;
};

Slots& slots()
{
    thread_local Slots theSlots;
    return theSlots;
}

} // namespace

std::optional<std::string> lastError()
{
    return slots().myLastError;
}

std::optional<std::string> lastStacktrace()
{
    return slots().myLastStacktrace;
}

bool checkForException()
{
    return slots().myLastError.has_value();
}

void clearLastException()
{
    slots().myLastError.reset();
    slots().myLastStacktrace.reset();
}

void storeFailure(const std::string& kind, const std::optional<std::string>& message, const std::string& stackTrace)
{
    const std::string text = kind + ": " + (message ? *message : std::string("Unknown error"));
    std::cout << (message ? kind + ": " + *message : kind) << "\n" << stackTrace << "\n" << std::flush;
    slots().myLastError = text;
    slots().myLastStacktrace = stackTrace;
}

std::string kindNameOf(const std::exception& exception)
{
    const char* mangled = typeid(exception).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace tessel::internal
