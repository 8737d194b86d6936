#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "TesselExport.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::data {

// The surface of one product page or double page.
class TESSEL_EXPORT ProductLayoutConfiguration
{
public:
    class Builder;

    ProductLayoutConfiguration(std::string id, const geometry::Size& canvas, bool isDoublePage)
        : myId(std::move(id)), myCanvas(canvas), myIsDoublePage(isDoublePage)
    {
    }

    const std::string& getId() const { return myId; }
    const geometry::Size& getCanvas() const { return myCanvas; }
    bool isDoublePage() const { return myIsDoublePage; }

    bool operator==(const ProductLayoutConfiguration& other) const;
    int32_t hashCode() const;
    // The id is not printed.
    std::string toString() const;

private:
    std::string myId;
    geometry::Size myCanvas;
    bool myIsDoublePage;
};

class TESSEL_EXPORT ProductLayoutConfiguration::Builder
{
public:
    explicit Builder(const geometry::Size& canvas);
    Builder(float width, float height);
    // Canvas and double-page flag of the source, a fresh id.
    explicit Builder(const ProductLayoutConfiguration& source);
    Builder(const geometry::Size& canvas, const ProductLayoutConfiguration& source);

    Builder& setId(const std::string& id);
    Builder& setIsDoublePage(bool isDoublePage);
    const std::string& getId() const { return myId; }
    bool getIsDoublePage() const { return myIsDoublePage; }
    const geometry::Size& getCanvas() const { return myCanvas; }

    ProductLayoutConfiguration build() const { return ProductLayoutConfiguration(myId, myCanvas, myIsDoublePage); }

private:
    geometry::Size myCanvas;
    std::string myId;
    bool myIsDoublePage = true;
};

TESSEL_EXPORT ProductLayoutConfiguration tessel_layout_composition_ProductLayoutConfiguration_block(
    float width, float height, const std::function<void(ProductLayoutConfiguration::Builder&)>& block);

} // namespace tessel::layout::composition::data
