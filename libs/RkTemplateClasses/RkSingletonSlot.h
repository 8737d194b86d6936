#pragma once

#include <QReadWriteLock>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Process-wide storage of one singleton: its instance pointer and creation lock.
// Slots are made on first request and never freed.
struct RkSingletonSlot
{
    // Taken for writing to create or to forget the instance; readers never take it.
    QReadWriteLock lock;
    // Published only once the instance is completely set up.
    std::atomic<void*> instance{nullptr};
    // The per-library copies of `instance`, cleared when the instance is
    // forgotten. Changed and read under the write lock only.
    std::vector<std::atomic<void*>*> caches;

    void remember(std::atomic<void*>* cached)
    {
        if (std::find(caches.begin(), caches.end(), cached) == caches.end())
            caches.push_back(cached);
    }

    // The type that claimed the slot first, to refuse a different type that
    // happens to have the same name.
    const std::type_info* type = nullptr;
    std::size_t size = 0;
    std::size_t alignment = 0;

    // The shared slot of the type with this mangled name.
    static RkSingletonSlot* forType(const char* typeName);
    // The slot of T: shared between libraries by the type's name, except for
    // types that only one translation unit can name.
    template <class T>
    static RkSingletonSlot* of();
};

// Mangled names of types in an unnamed namespace: such a type is a different
// type in every translation unit, although the name is the same everywhere.
inline bool rkSingletonTypeIsLocal(const char* typeName)
{
    return std::strstr(typeName, "_GLOBAL__N_") != nullptr;
}

// The table of slots exists once per process although every library compiles
// this header: an inline function of default visibility has one set of static
// locals for all shared objects, which the dynamic linker unifies.
__attribute__((visibility("default"))) inline RkSingletonSlot* rkSingletonSlotForType(
    const char* typeName, const std::type_info* type = nullptr, std::size_t size = 0, std::size_t alignment = 0)
{
    // Leaked on purpose: singletons live until the process ends, and libraries may
    // still ask for them while static objects are being destroyed.
    static std::mutex* const mutex = new std::mutex;
    static auto* const table = new std::map<std::string, RkSingletonSlot*, std::less<>>;

    std::lock_guard guard(*mutex);
    auto it = table->find(std::string_view(typeName));
    if (it == table->end())
        it = table->emplace(typeName, new RkSingletonSlot).first;
    RkSingletonSlot* slot = it->second;
    if (!type)
        return slot;
    if (!slot->type) {
        slot->type = type;
        slot->size = size;
        slot->alignment = alignment;
    } else if (*slot->type != *type || slot->size != size || slot->alignment != alignment) {
        // Two different classes under one name would share one object of the
        // wrong layout; stop before anything is built on it.
        qFatal("RkSingleton: two different types are named %s (sizes %zu and %zu, alignments %zu and %zu)",
               typeName, slot->size, size, slot->alignment, alignment);
    }
    return slot;
}

inline RkSingletonSlot* RkSingletonSlot::forType(const char* typeName)
{
    return rkSingletonSlotForType(typeName);
}

template <class T>
RkSingletonSlot* RkSingletonSlot::of()
{
    const char* name = typeid(T).name();
    if (rkSingletonTypeIsLocal(name)) {
        // A type of an unnamed namespace makes this function local to its
        // translation unit too, so this slot is the type's own. Leaked like
        // the shared ones.
        static RkSingletonSlot* const local = new RkSingletonSlot;
        return local;
    }
    return rkSingletonSlotForType(name, &typeid(T), sizeof(T), alignof(T));
}
