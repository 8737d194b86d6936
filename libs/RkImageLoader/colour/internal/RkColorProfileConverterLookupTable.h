#pragma once

#include <QImage>
#include <memory>

#include "RkImageLoaderExport.h"

class RkColorProfileConverterCmm;

// Converted colours of one source profile: one 32-bit entry per 24-bit RGB
// value (64 MiB), 0xF1F1F1 until converted. Copies share the entries; a table
// without memory (allocation failed) converts nothing.
class RKIMAGELOADER_EXPORT RkColorProfileConverterLookupTable
{
public:
    static constexpr quint32 UNSET = 0xF1F1F1;
    static constexpr qsizetype ENTRIES = qsizetype(1) << 24;

    RkColorProfileConverterLookupTable() = default;
    // Allocates the entries, all unset; without memory when that fails.
    explicit RkColorProfileConverterLookupTable(const RkColorProfileConverterCmm* cmm);
    virtual ~RkColorProfileConverterLookupTable() = default;

    bool hasMemory() const { return static_cast<bool>(myEntries); }
    QImage convertImage(const QImage& image, const RkColorProfileConverterCmm* cmm) const;
    quint32 convertColor(const unsigned int& pixel, const RkColorProfileConverterCmm* cmm, bool cmyk) const;
    // In: r, g, b in 0..1; out: c, m, y, k in 0..1.
    void rgbToCmyk(float* values) const;

    // Makes every later allocation fail, as on a machine short of memory
    // (tests use it to see the converter refuse).
    static void refuseAllocations(bool refuse);

    // How many entries were computed by the module since this table was made
    // (for tests and benchmarks of the cache).
    qint64 conversionsRun() const { return myCounter ? *myCounter : 0; }

private:
    std::shared_ptr<quint32[]> myEntries;
    std::shared_ptr<qint64> myCounter;
};
