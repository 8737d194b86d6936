#pragma once

#include <atomic>

#include "RkSingleton.h"

// A singleton defined only in headers, so that every library that uses it
// compiles its own instance(); both probe libraries include it. Its counters are
// per library (hidden symbols), so each probe reports its own.
class RkSingletonProbe : public RkSingleton<RkSingletonProbe>
{
public:
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> setUp{0};
    RkSingletonProbe() { ++constructed; }
    void setupInstance() override { ++setUp; }
    // Forgets and deletes the instance, as a singleton's deleteInstance does.
    static void deleteInstance()
    {
        RkSingletonProbe* current = instance();
        forgetInstance(current);
        delete current;
    }
};

extern "C" {
__attribute__((visibility("default"))) void* rkSingletonProbeA();
__attribute__((visibility("default"))) void* rkSingletonProbeB();
__attribute__((visibility("default"))) int rkSingletonProbeConstructionsA();
__attribute__((visibility("default"))) int rkSingletonProbeConstructionsB();
__attribute__((visibility("default"))) void rkSingletonProbeDeleteA();
// The instance of a class named RkSingletonTwin that each probe defines in an
// unnamed namespace of its own: two different classes of one name.
__attribute__((visibility("default"))) void* rkSingletonTwinA();
__attribute__((visibility("default"))) void* rkSingletonTwinB();
__attribute__((visibility("default"))) int rkSingletonTwinTagA();
__attribute__((visibility("default"))) int rkSingletonTwinTagB();
}
