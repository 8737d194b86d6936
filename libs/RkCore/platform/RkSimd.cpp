#include "RkSimd.h"

#include <QByteArray>
#include <cstdio>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

std::atomic<quint64> vebo_cpu_features{0};

namespace {
constexpr quint64 bit(int number)
{
    return quint64(1) << number;
}

constexpr quint64 REQUIRED_FEATURES = bit(CPU_FEATURE_SSE2);

constexpr quint64 AVX512_FEATURES = bit(CPU_FEATURE_AVX512F) | bit(CPU_FEATURE_AVX512DQ)
                                  | bit(CPU_FEATURE_AVX512IFMA) | bit(CPU_FEATURE_AVX512PF)
                                  | bit(CPU_FEATURE_AVX512ER) | bit(CPU_FEATURE_AVX512CD)
                                  | bit(CPU_FEATURE_AVX512BW) | bit(CPU_FEATURE_AVX512VL);

// XCR0: SSE and AVX register state, and with them the AVX-512 opmask and upper registers.
constexpr quint64 XSAVE_AVX = 0x6;
constexpr quint64 XSAVE_AVX512 = 0xE6;

const char* const FEATURE_NAMES[64] = {
    " sse3", " sse2", " avx512vbmi", "", "", "", "", "", "", " ssse3", "", "", " fma", " cmpxchg16b", "", "",
    "", "", "", " sse4.1", " sse4.2", "", " movbe", " popcnt", "", " aes", "", "", " avx", " f16c", " rdrand", "",
    "", "", "", " bmi", " hle", " avx2", "", "", " bmi2", "", "", " rtm", "", "", "", "",
    " avx512f", " avx512dq", " rdseed", "", "", " avx512ifma", "", "", "", "", " avx512pf", " avx512er",
    " avx512cd", " sha", " avx512bw", " avx512vl"};

quint64 currentFeatures()
{
    quint64 features = vebo_cpu_features.load(std::memory_order_relaxed);
    if (features == 0) {
        rkDetectCpuFeatures();
        features = vebo_cpu_features.load(std::memory_order_relaxed);
    }
    return features;
}

QByteArray requiredSuffix(int number)
{
    return bit(number) & REQUIRED_FEATURES ? QByteArrayLiteral("[required]") : QByteArray();
}
} // namespace

const char* rkCpuFeatureName(int number)
{
    if (number < 0 || number > 63)
        return "";
    return FEATURE_NAMES[number];
}

quint64 rkComputeCpuFeatures(quint32 maxLeaf, quint32 leaf1Ecx, quint32 leaf7Ebx, quint32 leaf7Ecx, quint64 xcr0,
                             const QByteArray& disabledFeatures)
{
    quint64 features = leaf1Ecx | bit(CPU_FEATURE_SSE2);
    const bool haveLeaf7 = maxLeaf >= 7;
    if (haveLeaf7)
        features |= quint64(leaf7Ebx) << 32;

    if ((xcr0 & XSAVE_AVX) != XSAVE_AVX) {
        // The operating system does not save the AVX registers: no AVX of any kind.
        features &= ~(bit(CPU_FEATURE_AVX512VBMI) | bit(CPU_FEATURE_AVX) | bit(CPU_FEATURE_AVX2) | AVX512_FEATURES);
    } else if ((xcr0 & XSAVE_AVX512) == XSAVE_AVX512) {
        features &= ~bit(CPU_FEATURE_AVX512VBMI);
        if (haveLeaf7 && (leaf7Ecx & (1u << 1)))
            features |= bit(CPU_FEATURE_AVX512VBMI);
    } else {
        features &= ~(bit(CPU_FEATURE_AVX512VBMI) | AVX512_FEATURES);
    }

    if (!disabledFeatures.isEmpty()) {
        const QByteArray disabled = ' ' + disabledFeatures;
        for (int number = 0; number < 64; ++number) {
            if (disabled.contains(rkCpuFeatureName(number)))
                features &= ~bit(number);
        }
    }
    return features;
}

void rkDetectCpuFeatures()
{
    quint32 maxLeaf = 0, leaf1Ecx = 0, leaf7Ebx = 0, leaf7Ecx = 0;
    quint64 xcr0 = 0;
#if defined(__x86_64__) || defined(__i386__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0, eax, ebx, ecx, edx);
    maxLeaf = eax;
    __cpuid(1, eax, ebx, ecx, edx);
    leaf1Ecx = ecx;
    if (maxLeaf >= 7) {
        __cpuid_count(7, 0, eax, ebx, ecx, edx);
        leaf7Ebx = ebx;
        leaf7Ecx = ecx;
    }
    if (leaf1Ecx & (1u << 27)) { // OSXSAVE: XGETBV may be used
        quint32 low = 0, high = 0;
        asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        xcr0 = (quint64(high) << 32) | low;
    }
#endif
    const quint64 features =
        rkComputeCpuFeatures(maxLeaf, leaf1Ecx, leaf7Ebx, leaf7Ecx, xcr0, qgetenv("QT_NO_CPU_FEATURE"));

    const quint64 missing = REQUIRED_FEATURES & ~features;
    if (missing) {
        std::fputs("Incompatible processor. This Zep build requires the following features:\n   ", stderr);
        int lowest = -1;
        for (int number = 0; number < 64; ++number) {
            if (REQUIRED_FEATURES & bit(number)) {
                std::fputs(rkCpuFeatureName(number), stderr);
                if (lowest < 0 && (missing & bit(number)))
                    lowest = number;
            }
        }
        std::fputs("\n", stderr);
        std::fflush(stderr);
        qFatal("Aborted. Incompatible processor: missing feature 0x%llx -%s.", (unsigned long long)missing,
               rkCpuFeatureName(lowest));
    }
    vebo_cpu_features.store(features | bit(CPU_FEATURE_DETECTED), std::memory_order_relaxed);
}

bool rkCpuHasFeature(CPUFeatures feature)
{
    return (currentFeatures() & bit(feature)) != 0;
}

void rkDumpCPUFeatures()
{
    const quint64 features = currentFeatures();
    QByteArray line = QByteArrayLiteral("Processor features: ");
    for (int number = 0; number < 64; ++number) {
        if (number == CPU_FEATURE_DETECTED || !(features & bit(number)))
            continue;
        line += rkCpuFeatureName(number) + requiredSuffix(number);
    }
    line += '\n';
    std::fputs(line.constData(), stdout);
    std::fflush(stdout);
}

QStringList rkCPUFeaturesList()
{
    const quint64 features = currentFeatures();
    QStringList list;
    for (int number = 0; number < 64; ++number) {
        if (number == CPU_FEATURE_DETECTED || !(features & bit(number)))
            continue;
        const QString entry = QString::fromLatin1(rkCpuFeatureName(number) + requiredSuffix(number));
        if (!entry.isEmpty())
            list.append(entry);
    }
    return list;
}
