#pragma once

#include "layout/composition/data/BasicArea.h"
#include "layout/composition/data/LayoutTextArea.h"

namespace tessel::layout::composition::data {

// A placed headline; the host fills in its text. Rotation takes no part in equality.
class TESSEL_EXPORT Headline : public BasicArea, public LayoutTextArea
{
public:
    // No font size, no colours, constraints complied.
    Headline(std::string id, std::string text, float x, float y, float width, float height, int32_t zIndex, float rotation);
    Headline(std::string id, std::string text, std::optional<int32_t> fontSize, std::optional<Color> fontColor,
       std::optional<Color> backgroundColor, float x, float y, float width, float height, int32_t zIndex,
       float rotation, bool constraintsComplied);

    const std::optional<Color>& backgroundColor() const override { return myBackgroundColor; }
    const std::optional<Color>& fontColor() const override { return myFontColor; }
    std::optional<int32_t> fontSize() const override { return myFontSize; }
    const std::string& text() const override { return myText; }

    bool equals(const LayoutArea& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::string myText;
    std::optional<int32_t> myFontSize;
    std::optional<Color> myFontColor;
    std::optional<Color> myBackgroundColor;
};

} // namespace tessel::layout::composition::data
