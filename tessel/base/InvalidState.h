#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// An operation called while a required value is not yet there.
class TESSEL_EXPORT InvalidState : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "InvalidState"; }
};

} // namespace tessel::internal
