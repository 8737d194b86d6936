#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// A reference that must be set was not.
class TESSEL_EXPORT NullReference : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "NullReference"; }
};

} // namespace tessel::internal
