#pragma once

#include <stdexcept>
#include <string>

#include "RkTesselExport.h"

namespace Ort {

// What the inference layer reports when a model cannot be loaded or run.
enum class ErrorCode { Fail = 1, InvalidArgument = 2, NoSuchFile = 3, InvalidGraph = 10, RuntimeException = 6 };

// A failure of the inference runtime, with its code and message. Callers that
// can go on without a model (the session pools) catch it and report it.
class RKTESSEL_EXPORT Exception : public std::runtime_error
{
public:
    Exception(const std::string& message, ErrorCode code) : std::runtime_error(message), myCode(code) {}
    ErrorCode GetOrtErrorCode() const { return myCode; }

private:
    ErrorCode myCode;
};

} // namespace Ort
