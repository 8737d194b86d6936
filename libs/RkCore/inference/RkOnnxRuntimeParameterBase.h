#pragma once

#include "RkCoreExport.h"

namespace Ort {
class Session;
}

// One inference job handed to a session pool: the pool sets the session the
// job runs on; subclasses carry the job's input and output.
class RKCORE_EXPORT RkOnnxRuntimeParameterBase
{
public:
    virtual ~RkOnnxRuntimeParameterBase() = default;

    void setSession(Ort::Session* session) { mySession = session; }
    Ort::Session* session() const { return mySession; }

private:
    Ort::Session* mySession = nullptr;
};
