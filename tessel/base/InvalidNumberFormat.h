#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// A text that does not spell a number in range.
class TESSEL_EXPORT InvalidNumberFormat : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "InvalidNumberFormat"; }
};

} // namespace tessel::internal
