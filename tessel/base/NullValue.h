#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// A required value is absent.
class TESSEL_EXPORT NullValue : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "NullValue"; }
};

} // namespace tessel::internal
