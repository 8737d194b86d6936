#pragma once

#include <string>

#include "RkTesselExport.h"

namespace Ort {

enum class LoggingLevel { Verbose, Info, Warning, Error, Fatal };

// The process-wide settings sessions are made in. Models run on OpenCV's deep
// learning module here, which has no environment object of its own: the
// environment keeps the logging settings and the sessions made in it.
class RKTESSEL_EXPORT Env
{
public:
    Env(LoggingLevel level, const char* logId) : myLevel(level), myLogId(logId ? logId : "") {}

    LoggingLevel loggingLevel() const { return myLevel; }
    const std::string& logId() const { return myLogId; }

private:
    LoggingLevel myLevel;
    std::string myLogId;
};

} // namespace Ort
