#pragma once

#include <QReadWriteLock>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

// Process-wide storage of one singleton: its instance pointer and creation lock.
// Slots are made on first request, keyed by the type's mangled name, and never freed.
struct RkSingletonSlot
{
    QReadWriteLock lock;
    void* instance = nullptr;

    static RkSingletonSlot* forType(const char* typeName);
};

// The table of table exists once per process although every library compiles
// this header: an inline function of default visibility has one set of static
// locals for all shared objects, which the dynamic linker unifies.
__attribute__((visibility("default"))) inline RkSingletonSlot* rkSingletonSlotForType(const char* typeName)
{
    // Leaked on purpose: singletons live until the process ends, and libraries may
    // still ask for them while static objects are being destroyed.
    static std::mutex* const mutex = new std::mutex;
    static auto* const table = new std::map<std::string, RkSingletonSlot*, std::less<>>;

    std::lock_guard guard(*mutex);
    auto it = table->find(std::string_view(typeName));
    if (it == table->end())
        it = table->emplace(typeName, new RkSingletonSlot).first;
    return it->second;
}

inline RkSingletonSlot* RkSingletonSlot::forType(const char* typeName)
{
    return rkSingletonSlotForType(typeName);
}
