#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// An operation that is not available.
class TESSEL_EXPORT NotImplemented : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "NotImplemented"; }
};

} // namespace tessel::internal
