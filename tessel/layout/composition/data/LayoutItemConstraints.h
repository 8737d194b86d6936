#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "TesselExport.h"
#include "geometry/Rect.h"
#include "layout/composition/data/LayoutEnums.h"
#include "layout/composition/data/LayoutItemId.h"

namespace tessel::layout::composition::data {

// What one item asks of the composition; an absent value asks nothing.
class TESSEL_EXPORT LayoutItemConstraints
{
public:
    virtual ~LayoutItemConstraints();
    virtual const LayoutItemId& getLayoutItemId() const = 0;
    virtual std::optional<int32_t> getPriority() const = 0;
    virtual std::optional<float> getPreferredWidth() const = 0;
    virtual std::optional<float> getPreferredHeight() const = 0;
    virtual std::optional<float> getMinimumWidth() const = 0;
    virtual std::optional<float> getMinimumHeight() const = 0;
    virtual std::optional<float> getMaximumWidth() const = 0;
    virtual std::optional<float> getMaximumHeight() const = 0;
    virtual std::optional<float> getAspectRatio() const = 0;
    virtual std::optional<LayoutPosition> getPosition() const = 0;
    virtual const std::optional<geometry::Rect>& getFixedPosition() const = 0;
    virtual bool isFixedAspectRatio() const = 0;
    virtual std::string toString() const = 0;
};

using LayoutItemConstraintsPtr = std::shared_ptr<const LayoutItemConstraints>;

// Some minimum or maximum bound is present (tested in the order min w, min h, max w, max h).
TESSEL_EXPORT bool hasMinMaxConstraints(const LayoutItemConstraints& constraints);
// A preferred width or height is present.
TESSEL_EXPORT bool hasPreferredSize(const LayoutItemConstraints& constraints);

} // namespace tessel::layout::composition::data
