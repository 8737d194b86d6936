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
        // Once created, a call is one load of this library's copy of the pointer:
        // no lock and no look-up of the slot.
        if (void* existing = myCachedInstance.load(std::memory_order_acquire))
            return static_cast<T*>(existing);
        return create(theSlot());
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
        if (slot->instance.compare_exchange_strong(current, nullptr, std::memory_order_acq_rel)) {
            // Every library that cached the pointer forgets it with the slot.
            for (std::atomic<void*>* cached : slot->caches)
                cached->store(nullptr, std::memory_order_release);
        }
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

    // Kept out of line, so that the inlined fast path stays one load and a test.
    [[gnu::noinline]] static T* create(RkSingletonSlot* slot)
    {
        QWriteLocker write(&slot->lock);
        void* existing = slot->instance.load(std::memory_order_relaxed);
        if (!existing) {
            T* created = new T();
            created->setupInstance();
            existing = created;
            slot->instance.store(existing, std::memory_order_release);
        }
        // Set under the slot's lock, so that a forget cannot slip in between;
        // the slot remembers the copy to clear it on forgetInstance().
        slot->remember(&myCachedInstance);
        myCachedInstance.store(existing, std::memory_order_release);
        return static_cast<T*>(existing);
    }

    // This library's copy of the instance pointer (members of class templates are
    // hidden per library like the code reading them); constant-initialised, so
    // reading it needs no guard.
    static constinit inline std::atomic<void*> myCachedInstance{nullptr};
};
