#pragma once

#include "base/Failure.h"

namespace tessel::layout::composition::data {

// Offered to the host as a type; no operation raises it.
class TESSEL_EXPORT NegativeImageSizeException : public tessel::internal::Failure
{
public:
    using Failure::Failure;
    std::string kindName() const override { return "NegativeImageSizeException"; }
};

} // namespace tessel::layout::composition::data
