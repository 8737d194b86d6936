#pragma once

#include <memory>

#include "TesselExport.h"
#include "layout/composition/data/ProductType.h"

namespace tessel::layout::composition::data {

// What the host knows of a product, carried through unread. Equality is identity.
class TESSEL_EXPORT ProductSpecification
{
public:
    using Reference = std::shared_ptr<const void>;

    ProductSpecification(Reference first, Reference second, Reference third, Reference fourth, Reference fifth,
                         float value, bool flag)
        : myReferences{std::move(first), std::move(second), std::move(third), std::move(fourth), std::move(fifth)},
          myValue(value), myFlag(flag)
    {
    }

    const Reference& reference(int index) const { return myReferences[index]; }
    float value() const { return myValue; }
    bool flag() const { return myFlag; }

private:
    Reference myReferences[5];
    float myValue;
    bool myFlag;
};

} // namespace tessel::layout::composition::data
