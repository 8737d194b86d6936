#include "util/ArrayUtils.h"

#include "base/IndexOutOfRange.h"

namespace tessel::data::array {

const ArrayUtils& ArrayUtils::instance()
{
    static const ArrayUtils theInstance;
    return theInstance;
}

float ArrayUtils::get(const std::vector<float>& array, int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= array.size())
        throw internal::IndexOutOfRange("Index " + std::to_string(index) + " out of bounds for length "
                                        + std::to_string(array.size()));
    return array[static_cast<size_t>(index)];
}

} // namespace tessel::data::array
