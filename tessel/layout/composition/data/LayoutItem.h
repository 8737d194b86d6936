#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"
#include "layout/composition/data/LayoutItemId.h"

namespace tessel::layout::composition::data {

// Anything a layout can place: photos, texts, headlines, captions, empty places, groups.
class TESSEL_EXPORT LayoutItem
{
public:
    virtual ~LayoutItem();
    virtual const LayoutItemId& getId() const = 0;
    virtual bool equals(const LayoutItem& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;
};

using LayoutItemPtr = std::shared_ptr<const LayoutItem>;

} // namespace tessel::layout::composition::data
