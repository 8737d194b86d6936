#pragma once

#include <vector>

#include "layout/composition/data/AutoLayout.h"
#include "layout/composition/data/Layout.h"
#include "layout/composition/data/LayoutArea.h"

namespace tessel::layout::composition::data {

// A composed product surface: the automatic layouts of its parts.
class TESSEL_EXPORT ProductLayout : public LayoutArea, public Layout
{
public:
    ProductLayout(std::string id, std::vector<AutoLayoutPtr> layouts, float x, float y, float width, float height,
                  bool constraintsComplied);

    const std::vector<AutoLayoutPtr>& layouts() const { return myLayouts; }
    const std::vector<LayoutAreaPtr>& elements() const override { return myElements; }

    bool constraintsComplied() const override { return myConstraintsComplied; }
    float height() const override { return myHeight; }
    float width() const override { return myWidth; }
    const std::string& id() const override { return myId; }
    float rotation() const override { return 0.0f; }
    float x() const override { return myX; }
    float y() const override { return myY; }
    int32_t zIndex() const override { return 0; }

    bool equals(const LayoutArea& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    std::string myId;
    std::vector<AutoLayoutPtr> myLayouts;
    std::vector<LayoutAreaPtr> myElements;
    float myX, myY, myWidth, myHeight;
    bool myConstraintsComplied;
};

using ProductLayoutPtr = std::shared_ptr<const ProductLayout>;

} // namespace tessel::layout::composition::data
