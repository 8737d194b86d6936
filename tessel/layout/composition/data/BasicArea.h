#pragma once

#include <optional>
#include <string>

#include "layout/composition/data/Color.h"
#include "layout/composition/data/LayoutArea.h"

namespace tessel::layout::composition::data {

// The rectangle, stacking, rotation and flag every concrete area keeps.
class TESSEL_EXPORT BasicArea : public LayoutArea
{
public:
    bool constraintsComplied() const override { return myConstraintsComplied; }
    float height() const override { return myHeight; }
    float width() const override { return myWidth; }
    const std::string& id() const override { return myId; }
    float rotation() const override { return myRotation; }
    float x() const override { return myX; }
    float y() const override { return myY; }
    int32_t zIndex() const override { return myZIndex; }

protected:
    BasicArea(std::string id, float x, float y, float width, float height, int32_t zIndex, float rotation,
              bool constraintsComplied)
        : myId(std::move(id)), myX(x), myY(y), myWidth(width), myHeight(height), myZIndex(zIndex),
          myRotation(rotation), myConstraintsComplied(constraintsComplied)
    {
    }

    // Geometry (numbers: 0 equals -0), stacking and flag; id and rotation are the callers' choice.
    bool sameGeometry(const BasicArea& o) const
    {
        return myWidth == o.myWidth && myHeight == o.myHeight && myX == o.myX && myY == o.myY &&
               myZIndex == o.myZIndex && myConstraintsComplied == o.myConstraintsComplied;
    }
    int32_t hashGeometry() const;
    // Colours, font size and text, as compared.
    static int32_t hashTextFields(const std::string& text, std::optional<int32_t> fontSize,
                            const std::optional<Color>& fontColor, const std::optional<Color>& backgroundColor);
    static std::string colorText(const std::optional<Color>& color);
    static std::string sizeText(std::optional<int32_t> size);

    std::string myId;
    float myX, myY, myWidth, myHeight;
    int32_t myZIndex;
    float myRotation;
    bool myConstraintsComplied;
};

} // namespace tessel::layout::composition::data
