#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// A stored record that lacks a required field.
class TESSEL_EXPORT MissingField : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "MissingField"; }
};

} // namespace tessel::internal
