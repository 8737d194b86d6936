#pragma once

#include "base/Failure.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

// No area can take a text box of that size.
class TESSEL_EXPORT NoSuitableLayoutAreaException : public tessel::internal::Failure
{
public:
    NoSuitableLayoutAreaException(float textWidth, float textHeight)
        : Failure("Cannot add the desired text box because no sufficiently large space was found for textWidth=" +
                  util::internal::floatText(textWidth) + " and textHeight=" + util::internal::floatText(textHeight))
    {
    }
    std::string kindName() const override { return "NoSuitableLayoutAreaException"; }
};

} // namespace tessel::layout::composition::data
