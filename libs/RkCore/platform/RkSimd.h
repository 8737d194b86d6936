#pragma once

#include <QStringList>
#include <QtGlobal>
#include <atomic>

#include "RkCoreExport.h"

// Bit numbers of the processor feature word: bits 0 to 31 follow register ECX
// of identification leaf 1 (bit 1 standing for SSE2, bit 2 for AVX512VBMI,
// bit 31 marking that detection has run), bits 32 to 63 register EBX of leaf 7.
enum CPUFeatures {
    CPU_FEATURE_SSE3 = 0,
    CPU_FEATURE_SSE2 = 1,
    CPU_FEATURE_AVX512VBMI = 2,
    CPU_FEATURE_SSSE3 = 9,
    CPU_FEATURE_FMA = 12,
    CPU_FEATURE_CMPXCHG16B = 13,
    CPU_FEATURE_SSE4_1 = 19,
    CPU_FEATURE_SSE4_2 = 20,
    CPU_FEATURE_MOVBE = 22,
    CPU_FEATURE_POPCNT = 23,
    CPU_FEATURE_AES = 25,
    CPU_FEATURE_AVX = 28,
    CPU_FEATURE_F16C = 29,
    CPU_FEATURE_RDRAND = 30,
    CPU_FEATURE_DETECTED = 31,
    CPU_FEATURE_BMI = 35,
    CPU_FEATURE_HLE = 36,
    CPU_FEATURE_AVX2 = 37,
    CPU_FEATURE_BMI2 = 40,
    CPU_FEATURE_RTM = 43,
    CPU_FEATURE_AVX512F = 48,
    CPU_FEATURE_AVX512DQ = 49,
    CPU_FEATURE_RDSEED = 50,
    CPU_FEATURE_AVX512IFMA = 53,
    CPU_FEATURE_AVX512PF = 58,
    CPU_FEATURE_AVX512ER = 59,
    CPU_FEATURE_AVX512CD = 60,
    CPU_FEATURE_SHA = 61,
    CPU_FEATURE_AVX512BW = 62,
    CPU_FEATURE_AVX512VL = 63,
};

// The feature word of the process: 0 until the first detection. Image loops
// read it without a lock; detection is deterministic and stores it in one write.
RKCORE_EXPORT extern std::atomic<quint64> vebo_cpu_features;

// Detects the features the processor offers and the operating system
// supports, minus those named in QT_NO_CPU_FEATURE, and stores the word. Ends
// the process when SSE2 is not left.
RKCORE_EXPORT void rkDetectCpuFeatures();
RKCORE_EXPORT bool rkCpuHasFeature(CPUFeatures feature);
// Prints the features to the standard output.
RKCORE_EXPORT void rkDumpCPUFeatures();
// The names of the features, each with its leading blank, in bit order.
RKCORE_EXPORT QStringList rkCPUFeaturesList();

// The pure part of the detection, from the processor's and the operating
// system's answers: the highest standard leaf, ECX of leaf 1, EBX and ECX of
// leaf 7 (subleaf 0), XCR0 and the text of QT_NO_CPU_FEATURE. Bit 31 is not set.
RKCORE_EXPORT quint64 rkComputeCpuFeatures(quint32 maxLeaf, quint32 leaf1Ecx, quint32 leaf7Ebx, quint32 leaf7Ecx,
                                           quint64 xcr0, const QByteArray& disabledFeatures);
// The printed name of a bit, with its leading blank; empty for bits without a name.
RKCORE_EXPORT const char* rkCpuFeatureName(int bit);
