#pragma once

#include "RkTesselExport.h"

// Makes one object of T per process, on first use. T's constructor may throw;
// the next call then tries again. Each session class instantiates instance() in
// this library only (see the extern declarations beside the classes), so every
// library that asks reaches the same object.
template <typename T>
class RKTESSEL_EXPORT RkTesselSingleton
{
public:
    virtual ~RkTesselSingleton() = default;

    static T* instance();

    virtual void setupInstance() {}
};

// Out of the class, so it is not an inline function: the explicit
// instantiation in the library then exports it.
template <typename T>
T* RkTesselSingleton<T>::instance()
{
    static T* theInstance = new T();
    return theInstance;
}
