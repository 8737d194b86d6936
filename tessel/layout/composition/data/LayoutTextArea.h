#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "layout/composition/data/Color.h"

namespace tessel::layout::composition::data {

// The text properties of an area that shows text.
class TESSEL_EXPORT LayoutTextArea
{
public:
    virtual ~LayoutTextArea();
    virtual const std::optional<Color>& backgroundColor() const = 0;
    virtual const std::optional<Color>& fontColor() const = 0;
    virtual std::optional<int32_t> fontSize() const = 0;
    virtual const std::string& text() const = 0;
};

} // namespace tessel::layout::composition::data
