// Loading photos: 24-megapixel JPEGs to thumbnails with and without the Exif
// thumbnail, scaled against full decodes on 1 and 8 threads, colour
// conversion with a cold and a warm table, and the drawable's own scalers
// against the framework's. Each case has its baseline beside it.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RkBenchHelpers.h"
#include "RkBitmapDecoderQt.h"
#include "RkColorProfileConverter.h"
#include "RkDrawableInterfaceQImage.h"
#include "RkImageLoader.h"
#include "RkImageLoaderConfig.h"
#include "RkMetaData.h"

namespace {

QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + y) & 0xff, (y * 3 + (x >> 3)) & 0xff, ((x ^ y) * 5) & 0xff);
    }
    return image;
}

// Smooth gradients: about 65,000 distinct colours, like a real photo rather
// than noise.
QImage gradientPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int g = y * 256 / height;
        for (int x = 0; x < width; ++x) {
            const int r = x * 256 / width;
            row[x] = qRgb(r, g, (r + g) / 2);
        }
    }
    return image;
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg", 90);
    return bytes;
}

struct Photos
{
    QTemporaryDir dir;
    QByteArray big;
    QList<RkMediaDescriptor> files;

    Photos()
    {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        const QString config = dir.filePath(QStringLiteral("imageloader.xml"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write("<imageloader/>");
        file.close();
        RkImageLoaderConfig::setConfigFile(QFileInfo(config));
        big = jpeg(photo(6000, 4000));
        QImage thumbnail = photo(160, 107);
        for (int i = 0; i < 8; ++i) {
            const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
            QFile out(path);
            if (out.open(QIODevice::WriteOnly))
                out.write(big);
            out.close();
            RkMetaData metaData{QFileInfo(path)};
            metaData.setThumbnail(thumbnail);
            metaData.save(QFileInfo(path));
            files.append(RkMediaDescriptor(QFileInfo(path), RkVideoFrameIndex()));
        }
    }
};

Photos& photos()
{
    static Photos* const instance = new Photos;
    return *instance;
}

// 8 photos of 24 MP to 160 x 160, cold metadata cache each round.
void BM_Thumbnails(benchmark::State& state)
{
    Photos& set = photos();
    RkImageLoader* loader = RkImageLoader::instance();
    loader->setFlag(RkImageLoader::PreferExifThumbnail, state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        loader->clearMetaDataCache();
        state.ResumeTiming();
        for (const RkMediaDescriptor& file : set.files)
            benchmark::DoNotOptimize(loader->drawable(file, QSize(160, 160), IMAGE_OPTION_DEFAULT));
    }
    loader->setFlag(RkImageLoader::PreferExifThumbnail, true);
    state.SetItemsProcessed(state.iterations() * set.files.size());
}
BENCHMARK(BM_Thumbnails)->ArgName("exifThumbnail")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 24 MP JPEG decoded to a longer side of 500, 1000, 2000 pixels; 0 is the
// full decode (baseline).
void BM_ScaledDecode(benchmark::State& state)
{
    const QByteArray& bytes = photos().big;
    const int side = static_cast<int>(state.range(0));
    const QSize request = side > 0 ? QSize(side, side) : QSize(-1, -1);
    const RkBitmapDecoderQt decoder;
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder.decode(bytes, "jpg", request, RkMediaDescriptor()));
}
BENCHMARK(BM_ScaledDecode)->ArgName("side")->Arg(500)->Arg(1000)->Arg(2000)->Arg(0)->Threads(1)->Threads(8)->Unit(benchmark::kMillisecond)->UseRealTime();

QByteArray adobeProfile()
{
    QFile file(QStringLiteral(":/compatibleWithAdobeRGB1998.icc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 24 MP photo converted from Adobe RGB: every colour through the colour
// module (cold table), then from the table (warm); the copy is the baseline.
void BM_ColourConversion(benchmark::State& state)
{
    static const QImage image = gradientPhoto(6000, 4000);
    static const QByteArray profile = adobeProfile();
    RkColorProfileConverter* converter = RkColorProfileConverter::instance();
    const bool warm = state.range(0) != 0;
    converter->resetCache();
    if (warm)
        converter->convert(image, profile, false, nullptr);
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            converter->resetCache();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(converter->convert(image, profile, false, nullptr));
    }
}
BENCHMARK(BM_ColourConversion)->ArgName("warmTable")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourConversionBaselineCopy(benchmark::State& state)
{
    static const QImage image = gradientPhoto(6000, 4000);
    for (auto _ : state)
        benchmark::DoNotOptimize(image.copy());
}
BENCHMARK(BM_ColourConversionBaselineCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// 2000 x 1500 to 500 x 375: 0 QImage::scaled smooth (baseline), 1 QImage::scaled
// fast, 2 own bilinear, 3 own bicubic.
void BM_Scalers(benchmark::State& state)
{
    static const QImage image = photo(2000, 1500).convertToFormat(QImage::Format_ARGB32);
    const QSize size(500, 375);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            break;
        case 1:
            benchmark::DoNotOptimize(image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
            break;
        case 2:
            benchmark::DoNotOptimize(RkDrawableInterfaceQImage::scaleBilinearly(image, size));
            break;
        default:
            benchmark::DoNotOptimize(RkDrawableInterfaceQImage::scaleBicubicly(image, size));
            break;
        }
    }
}
BENCHMARK(BM_Scalers)->ArgName("method")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
