#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "base/IndexOutOfRange.h"
#include "base/InvalidArgument.h"

namespace tessel::data::collection {

template <typename T>
using List = std::shared_ptr<const std::vector<T>>;
template <typename T>
using MutableList = std::shared_ptr<std::vector<T>>;

// The element at index; fails as an index error outside the list.
template <typename T>
const T& elementAt(const std::vector<T>& list, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw internal::IndexOutOfRange("Index " + std::to_string(index) + " out of bounds for length "
                                        + std::to_string(list.size()));
    return list[static_cast<size_t>(index)];
}

// Read-only lists for the host: built from number buffers and read by index.
class TESSEL_EXPORT ListUtils
{
public:
    static const ListUtils& instance();

    // The shared empty read-only list.
    template <typename T>
    List<T> create() const
    {
        static const List<T> theEmpty = std::make_shared<const std::vector<T>>();
        return theEmpty;
    }
    // The most values a buffer may hand over: far above any list the host
    // builds (a feature print holds 768 values), far below exhausting memory.
    static constexpr int32_t maximumBufferCount = 1 << 24;
    // The buffer, after checking that count values may be read from it: fails
    // as an invalid argument for a missing buffer with a positive count and
    // for a count above maximumBufferCount.
    static const void* checkedBuffer(const void* buffer, int32_t count);

    // The first count floats of the buffer; empty for a count of 0 or less.
    // Fails as checkedBuffer does.
    List<float> createFromFloatArray(const float* buffer, int32_t count) const;
    List<int32_t> createFromIntArray(const int32_t* buffer, int32_t count) const;

    template <typename T>
    const T& get(const List<T>& list, int32_t index) const
    {
        return elementAt(*list, index);
    }
    template <typename T>
    int32_t size(const List<T>& list) const
    {
        return static_cast<int32_t>(list->size());
    }
    // A new mutable list with the same elements.
    template <typename T>
    MutableList<T> toMutableList(const List<T>& list) const
    {
        return std::make_shared<std::vector<T>>(*list);
    }

private:
    ListUtils() = default;
};

} // namespace tessel::data::collection
