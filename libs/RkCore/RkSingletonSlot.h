#pragma once

#include <QReadWriteLock>

#include "RkCoreExport.h"

// Process-wide storage of one singleton: its instance pointer and creation lock.
// Slots are made on first request, keyed by the type's mangled name, and never freed.
struct RKCORE_EXPORT RkSingletonSlot
{
    QReadWriteLock lock;
    void* instance = nullptr;

    static RkSingletonSlot* forType(const char* typeName);
};
