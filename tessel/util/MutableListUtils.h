#pragma once

#include "util/ListUtils.h"

namespace tessel::data::collection {

// Mutable lists through which the host builds the list arguments of engine operations.
class TESSEL_EXPORT MutableListUtils
{
public:
    static const MutableListUtils& instance();

    template <typename T>
    MutableList<T> create() const
    {
        return std::make_shared<std::vector<T>>();
    }
    // Appends the element; true.
    template <typename T>
    bool add(const MutableList<T>& list, T element) const
    {
        list->push_back(std::move(element));
        return true;
    }
    template <typename T>
    void clear(const MutableList<T>& list) const
    {
        list->clear();
    }
    template <typename T>
    const T& get(const MutableList<T>& list, int32_t index) const
    {
        return elementAt(*list, index);
    }
    template <typename T>
    int32_t size(const MutableList<T>& list) const
    {
        return static_cast<int32_t>(list->size());
    }
    // A read-only copy; the shared empty list when empty.
    template <typename T>
    List<T> toList(const MutableList<T>& list) const
    {
        if (list->empty())
            return ListUtils::instance().create<T>();
        return std::make_shared<const std::vector<T>>(*list);
    }

private:
    MutableListUtils() = default;
};

} // namespace tessel::data::collection
