#pragma once

#include "RkCoreExport.h"

// Probes the graphics card once through the separate program "gpuprobe" beside the
// executable, so that a crashing driver takes down only the probe, and keeps its
// answer (or a marker for a missing, crashing or silent probe) in the basis settings.
class RKCORE_EXPORT RkGpuTester
{
public:
    RkGpuTester() = delete;

    // Blocks for up to a minute; does not process events.
    static void testGpu();
    // Probes only while no answer is stored.
    static void testGpuIfUntested();
};
