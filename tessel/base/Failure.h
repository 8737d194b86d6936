#pragma once

#include <exception>
#include <optional>
#include <string>

#include "TesselExport.h"

namespace tessel::internal {

// Base of the engine's ordinary failures. Records the stack trace where it is
// made, so that the safe-operation runner can hand it to the host.
class TESSEL_EXPORT Failure : public std::exception
{
public:
    explicit Failure(std::optional<std::string> message = std::nullopt);
    ~Failure() override;

    // The kind's name as the host sees it, for example "InvalidArgument".
    virtual std::string kindName() const;
    const std::optional<std::string>& message() const { return myMessage; }
    const std::string& stackTrace() const { return myStackTrace; }
    // "KindName: message", or only the kind name without a message.
    std::string toString() const;
    const char* what() const noexcept override;

    static std::string currentStackTrace();

private:
    std::optional<std::string> myMessage;
    std::string myStackTrace;
};

} // namespace tessel::internal
