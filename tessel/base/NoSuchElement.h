#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// A requested element does not exist.
class TESSEL_EXPORT NoSuchElement : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "NoSuchElement"; }
};

} // namespace tessel::internal
