#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// A value of another type than the operation needs.
class TESSEL_EXPORT TypeCast : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "TypeCast"; }
};

} // namespace tessel::internal
