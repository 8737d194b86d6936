#include "RkColorProfileConverterLookupTable.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

#include "RkColorProfileConverterCmm.h"

namespace {
std::atomic<bool> theAllocationsRefused{false};
}

void RkColorProfileConverterLookupTable::refuseAllocations(bool refuse)
{
    theAllocationsRefused.store(refuse);
}

RkColorProfileConverterLookupTable::RkColorProfileConverterLookupTable(const RkColorProfileConverterCmm*)
{
    if (theAllocationsRefused.load())
        return;
    quint32* entries = new (std::nothrow) quint32[ENTRIES];
    if (!entries)
        return;
    std::fill(entries, entries + ENTRIES, UNSET);
    myEntries.reset(entries);
    myCounter = std::make_shared<qint64>(0);
}

void RkColorProfileConverterLookupTable::rgbToCmyk(float* values) const
{
    const double r = values[0];
    const double g = values[1];
    const double b = values[2];
    const double k = 1.0 - std::max({r, g, b});
    if (k >= 1.0) {
        values[0] = values[1] = values[2] = 0.0f;
        values[3] = 1.0f;
        return;
    }
    values[0] = static_cast<float>((1.0 - r - k) / (1.0 - k));
    values[1] = static_cast<float>((1.0 - g - k) / (1.0 - k));
    values[2] = static_cast<float>((1.0 - b - k) / (1.0 - k));
    values[3] = static_cast<float>(k);
}

quint32 RkColorProfileConverterLookupTable::convertColor(const unsigned int& pixel, const RkColorProfileConverterCmm* cmm,
                                                         bool cmyk) const
{
    float values[4] = {qRed(pixel) / 255.0f, qGreen(pixel) / 255.0f, qBlue(pixel) / 255.0f, 0.0f};
    if (cmyk)
        rgbToCmyk(values);
    cmm->apply(values);
    quint32 result = 0;
    for (int c = 0; c < 3; ++c) {
        const long v = std::lround(static_cast<double>(values[c]) * 255.0);
        result = (result << 8) | static_cast<quint32>(std::clamp(v, 0L, 255L));
    }
    return result;
}

QImage RkColorProfileConverterLookupTable::convertImage(const QImage& image, const RkColorProfileConverterCmm* cmm) const
{
    if (!myEntries || !cmm)
        return image.copy();
    const bool cmyk = cmm->isCmyk();
    QImage result(image.size(), image.format());
    if (result.isNull())
        return image.copy();
    quint32* table = myEntries.get();
    for (int y = 0; y < image.height(); ++y) {
        const quint32* in = reinterpret_cast<const quint32*>(image.constScanLine(y));
        quint32* out = reinterpret_cast<quint32*>(result.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 p = in[x];
            const quint32 index = p & 0x00FFFFFF;
            quint32 entry = table[index];
            if (entry == UNSET) {
                entry = convertColor(p, cmm, cmyk);
                table[index] = entry;
                ++*myCounter;
            }
            out[x] = entry | (p & 0xFF000000);
        }
    }
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    for (const QString& key : image.textKeys())
        result.setText(key, image.text(key));
    return result;
}
