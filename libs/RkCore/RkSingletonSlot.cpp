#include "RkSingletonSlot.h"

#include <map>
#include <mutex>
#include <string>

RkSingletonSlot* RkSingletonSlot::forType(const char* typeName)
{
    // Leaked on purpose: singletons live until the process ends, and libraries may
    // still ask for them while static objects are being destroyed.
    static std::mutex* const mutex = new std::mutex;
    static auto* const slots = new std::map<std::string, RkSingletonSlot*, std::less<>>;

    std::lock_guard guard(*mutex);
    auto it = slots->find(std::string_view(typeName));
    if (it == slots->end())
        it = slots->emplace(typeName, new RkSingletonSlot).first;
    return it->second;
}
