#include "base/Failure.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace tessel::internal {

Failure::Failure(std::optional<std::string> message)
    : myMessage(std::move(message)), myStackTrace(currentStackTrace())
{
}

Failure::~Failure() = default;

std::string Failure::kindName() const
{
    return "Failure";
}

std::string Failure::toString() const
{
    return myMessage ? kindName() + ": " + *myMessage : kindName();
}

const char* Failure::what() const noexcept
{
    return myMessage ? myMessage->c_str() : "";
}

std::string Failure::currentStackTrace()
{
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += "\tat ";
        result += symbols ? symbols.get()[i] : "?";
        result += "\n";
    }
    return result;
}

} // namespace tessel::internal
