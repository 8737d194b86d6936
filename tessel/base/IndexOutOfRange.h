#pragma once

#include "base/Failure.h"

namespace tessel::internal {

// An index outside a list or array.
class TESSEL_EXPORT IndexOutOfRange : public Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "IndexOutOfRange"; }
};

} // namespace tessel::internal
