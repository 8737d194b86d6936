#pragma once

#include <QWriteLocker>
#include <atomic>

#include "RkSingletonSlot.h"

// The one process-wide instance of T, created on the first call of instance().
//
// Every library compiles its own copy of instance(), and symbols are hidden by
// default, so a plain function-static would give one instance per library. The
// pointer and its lock therefore live in a slot that the process keeps per type
// (RkSingletonSlot::of); each library looks its slot up once and keeps the address.
template <class T>
class RkSingleton
{
public:
    static T* instance()
    {
        // Once created, a call is one load of the published pointer: no lock.
        RkSingletonSlot* const slot = theSlot();
        if (void* existing = slot->instance.load(std::memory_order_acquire))
            return static_cast<T*>(existing);
        return create(slot);
    }

    // Work that must follow construction; runs once, under the creation lock and
    // before other threads can see the instance, so it must not reach
    // instance() of the same class.
    virtual void setupInstance() {}

protected:
    // Forgets the instance if it is still `expected`, so that nobody reaches it
    // once the caller deletes it; the next instance() makes a new one.
    static void forgetInstance(T* expected)
    {
        RkSingletonSlot* const slot = theSlot();
        QWriteLocker write(&slot->lock);
        void* current = expected;
        slot->instance.compare_exchange_strong(current, nullptr, std::memory_order_acq_rel);
    }

    RkSingleton() = default;
    RkSingleton(const RkSingleton&) = delete;
    RkSingleton& operator=(const RkSingleton&) = delete;

private:
    static RkSingletonSlot* theSlot()
    {
        static RkSingletonSlot* const slot = RkSingletonSlot::of<T>();
        return slot;
    }

    static T* create(RkSingletonSlot* slot)
    {
        QWriteLocker write(&slot->lock);
        if (void* existing = slot->instance.load(std::memory_order_relaxed))
            return static_cast<T*>(existing);
        T* created = new T();
        created->setupInstance();
        slot->instance.store(static_cast<void*>(created), std::memory_order_release);
        return created;
    }
};
