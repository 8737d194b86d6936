#pragma once

#include <memory>
#include <optional>

#include "cropping/Transformation.h"
#include "layout/composition/data/BasicArea.h"

namespace tessel::layout::composition::svg {
class SVGMask;
}

namespace tessel::layout::composition::data {

// A placed photo with its crop. The mask (set by the layout styles) is handed
// on from the layout tree as it is and takes no part in equality, hash or
// text; neither does the rotation.
class TESSEL_EXPORT ImageArea : public BasicArea
{
public:
    ImageArea(std::string id, std::string mediaId, std::optional<crop::data::Transformation> transformation,
              std::shared_ptr<const svg::SVGMask> mask, float x, float y, float width, float height, int32_t zIndex,
              float rotation, bool constraintsComplied);

    const std::string& mediaId() const { return myMediaId; }
    const std::optional<crop::data::Transformation>& transformation() const { return myTransformation; }
    const std::shared_ptr<const svg::SVGMask>& mask() const { return myMask; }

    bool equals(const LayoutArea& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::string myMediaId;
    std::optional<crop::data::Transformation> myTransformation;
    std::shared_ptr<const svg::SVGMask> myMask;
};

} // namespace tessel::layout::composition::data
