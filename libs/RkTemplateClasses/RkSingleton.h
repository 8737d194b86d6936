#pragma once

#include <QReadLocker>
#include <QWriteLocker>
#include <typeinfo>

#include "RkSingletonSlot.h"

// The one process-wide instance of T, created on the first call of instance().
//
// Every library compiles its own copy of instance(), and symbols are hidden by
// default, so a plain function-static would give one instance per library. The
// pointer and its lock therefore live in a slot that the core library keeps per
// type name; each library looks its slot up once and keeps the address.
template <class T>
class RkSingleton
{
public:
    static T* instance()
    {
        static RkSingletonSlot* const slot = RkSingletonSlot::forType(typeid(T).name());
        {
            QReadLocker read(&slot->lock);
            if (slot->instance)
                return static_cast<T*>(slot->instance);
        }
        QWriteLocker write(&slot->lock);
        if (!slot->instance) {
            T* created = new T();
            slot->instance = created;
            created->setupInstance();
        }
        return static_cast<T*>(slot->instance);
    }

    // Work that must follow construction; runs once, under the creation lock,
    // so it must not reach instance() of the same class.
    virtual void setupInstance() {}

protected:
    RkSingleton() = default;
    RkSingleton(const RkSingleton&) = delete;
    RkSingleton& operator=(const RkSingleton&) = delete;
};
