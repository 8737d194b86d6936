#include "api/runtime/Object.h"

#include <atomic>
#include <cstdio>

#include "base/NullReference.h"

namespace tessel::api {

namespace {
std::atomic<int64_t> theLiveCount{0};
}

Object::Object(const TypeRecord* type) noexcept
    : myType(type)
{
    theLiveCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    theLiveCount.fetch_sub(1, std::memory_order_relaxed);
}

std::string Object::toString() const
{
    char address[32];
    std::snprintf(address, sizeof address, "@%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(this)));
    std::string text;
    if (myType && myType->packageName && *myType->packageName)
        text = std::string(myType->packageName) + ".";
    text += myType ? myType->className : "Any";
    return text + address;
}

int64_t Object::liveCount() noexcept
{
    return theLiveCount.load(std::memory_order_relaxed);
}

void Block::operator()(const Ref& argument) const
{
    if (!function)
        throw internal::NullReference(std::string("The block holds no function"));
    function(argument);
}

} // namespace tessel::api
