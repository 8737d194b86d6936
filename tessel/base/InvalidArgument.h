#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// An argument outside the allowed values.
class TESSEL_EXPORT InvalidArgument : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "InvalidArgument"; }
};

} // namespace tessel::internal
