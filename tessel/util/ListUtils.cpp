#include "util/ListUtils.h"

namespace tessel::data::collection {

namespace {

template <typename T>
List<T> fromBuffer(const T* buffer, int32_t count)
{
    if (count <= 0)
        return ListUtils::instance().create<T>();
    ListUtils::checkedBuffer(buffer, count);
    return std::make_shared<const std::vector<T>>(buffer, buffer + count);
}

} // namespace

const void* ListUtils::checkedBuffer(const void* buffer, int32_t count)
{
    if (count > maximumBufferCount)
        throw internal::InvalidArgument("Implausible count of " + std::to_string(count) + " values, at most "
                                        + std::to_string(maximumBufferCount));
    if (count > 0 && !buffer)
        throw internal::InvalidArgument("Missing buffer for " + std::to_string(count) + " values");
    return buffer;
}

const ListUtils& ListUtils::instance()
{
    static const ListUtils theInstance;
    return theInstance;
}

List<float> ListUtils::createFromFloatArray(const float* buffer, int32_t count) const
{
    return fromBuffer(buffer, count);
}

List<int32_t> ListUtils::createFromIntArray(const int32_t* buffer, int32_t count) const
{
    return fromBuffer(buffer, count);
}

} // namespace tessel::data::collection
