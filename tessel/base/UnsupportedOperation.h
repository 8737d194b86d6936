#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// An operation the object does not offer for these arguments.
class TESSEL_EXPORT UnsupportedOperation : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "UnsupportedOperation"; }
};

} // namespace tessel::internal
