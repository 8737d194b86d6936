#include "layout/composition/data/ProductLayoutConfiguration.h"

#include "layout/composition/data/ProductType.h"
#include "layout/composition/data/RandomId.h"
#include "util/Hashing.h"

namespace tessel::layout::composition::data {

std::string toString(ProductType type)
{
    return type == ProductType::DEFAULT ? "DEFAULT" : "CANVAS";
}

bool ProductLayoutConfiguration::operator==(const ProductLayoutConfiguration& o) const
{
    return myId == o.myId && myCanvas == o.myCanvas && myIsDoublePage == o.myIsDoublePage;
}

int32_t ProductLayoutConfiguration::hashCode() const
{
    using namespace util::internal;
    return combine(combine(hashText(myId), myCanvas.hashCode()), hashBool(myIsDoublePage));
}

std::string ProductLayoutConfiguration::toString() const
{
    return "ProductLayoutConfiguration(canvas=" + myCanvas.toString() +
           ", isDoublePage=" + (myIsDoublePage ? "true" : "false") + ")";
}

using B = ProductLayoutConfiguration::Builder;

B::Builder(const geometry::Size& canvas) : myCanvas(canvas), myId(randomId("productlayout")) {}

B::Builder(float width, float height) : Builder(geometry::Size(width, height)) {}

B::Builder(const ProductLayoutConfiguration& source) : Builder(source.getCanvas(), source) {}

B::Builder(const geometry::Size& canvas, const ProductLayoutConfiguration& source) : Builder(canvas)
{
    myIsDoublePage = source.isDoublePage();
}

B& B::setId(const std::string& id)
{
    myId = id;
    return *this;
}

B& B::setIsDoublePage(bool isDoublePage)
{
    myIsDoublePage = isDoublePage;
    return *this;
}

ProductLayoutConfiguration tessel_layout_composition_ProductLayoutConfiguration_block(
    float width, float height, const std::function<void(ProductLayoutConfiguration::Builder&)>& block)
{
    ProductLayoutConfiguration::Builder builder(width, height);
    block(builder);
    return builder.build();
}

} // namespace tessel::layout::composition::data
