#pragma once

#include "base/Failure.h"

namespace tessel::layout::composition::data {

// A caption whose image cannot be found.
class TESSEL_EXPORT NoAreaReferenceException : public tessel::internal::Failure
{
public:
    explicit NoAreaReferenceException(const std::string& id)
        : Failure("Can not find a reference area with id " + id + ". ")
    {
    }
    std::string kindName() const override { return "NoAreaReferenceException"; }
};

} // namespace tessel::layout::composition::data
