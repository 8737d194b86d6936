#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::data {

// A placed rectangle of a layout, whatever it holds.
class TESSEL_EXPORT LayoutArea
{
public:
    virtual ~LayoutArea();
    float aspectRatio() const { return width() / height(); }
    float centerX() const { return x() + width() * 0.5f; }
    float centerY() const { return y() + height() * 0.5f; }
    virtual bool constraintsComplied() const = 0;
    virtual float height() const = 0;
    virtual float width() const = 0;
    virtual const std::string& id() const = 0;
    virtual float rotation() const = 0;
    virtual float x() const = 0;
    virtual float y() const = 0;
    virtual int32_t zIndex() const = 0;
    // The equality of the concrete area kind; areas of different kinds differ.
    virtual bool equals(const LayoutArea& other) const = 0;
    virtual int32_t hashCode() const = 0;
    virtual std::string toString() const = 0;
};

using LayoutAreaPtr = std::shared_ptr<const LayoutArea>;

} // namespace tessel::layout::composition::data
