// Metadata look-ups through the cache from many threads against reading the
// files each time, and video frames read in order against frames in a random
// order (each seeks to its key frame).
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

#include "RkBenchHelpers.h"
#include "RkExiv2Wrapper.h"
#include "RkFfmpegBridge.h"
#include "RkMetaDataCache.h"

namespace {
const int PhotoCount = 200;
const int LookUps = 10000;

// 200 small JPEGs that carry a capture date, a rating and a position.
const QStringList& photos()
{
    static const QStringList files = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        static QTemporaryDir folder;
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor(120, 160, 90));
        QByteArray jpeg;
        QBuffer encoded(&jpeg);
        encoded.open(QIODevice::WriteOnly);
        image.save(&encoded, "JPEG", 90);
        QStringList list;
        for (int i = 0; i < PhotoCount; ++i) {
            RkExiv2Wrapper wrapper(jpeg);
            wrapper.setPictureTaken(QDateTime(QDate(2022, 1, 1), QTime(0, 0)).addSecs(i * 60));
            wrapper.setAdobeRating(i % 6);
            wrapper.setGeoPosition(RkGeoPosition(50.0 + i * 0.001, 8.0));
            QBuffer buffer;
            buffer.setData(jpeg);
            wrapper.save(&buffer);
            const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(buffer.data());
            list.append(path);
        }
        return list;
    }();
    return files;
}

// 10,000 look-ups shared out among the benchmark's threads, each a cached
// value's rating and capture date.
void BM_MetaDataCacheLookUps(benchmark::State& state)
{
    const QStringList& files = photos();
    RkMetaDataCache* cache = RkMetaDataCache::instance();
    if (state.thread_index() == 0)
        for (const QString& file : files)
            cache->metaData(QFileInfo(file));
    const int share = LookUps / state.threads();
    for (auto _ : state) {
        for (int i = 0; i < share; ++i) {
            const auto entry = cache->metaData(QFileInfo(files.at((i * 7 + state.thread_index()) % PhotoCount)));
            benchmark::DoNotOptimize(entry->adobeRating());
            benchmark::DoNotOptimize(entry->pictureTaken());
        }
    }
    state.SetItemsProcessed(state.iterations() * share);
}
BENCHMARK(BM_MetaDataCacheLookUps)->Threads(1)->Threads(16)->UseRealTime()->Unit(benchmark::kMillisecond);

// The baseline: the same questions answered by reading each file anew.
void BM_MetaDataReadFromFile(benchmark::State& state)
{
    const QStringList& files = photos();
    const int share = LookUps / state.threads();
    for (auto _ : state) {
        for (int i = 0; i < share; ++i) {
            const RkExiv2Wrapper wrapper(files.at((i * 7 + state.thread_index()) % PhotoCount));
            benchmark::DoNotOptimize(wrapper.adobeRating());
            benchmark::DoNotOptimize(wrapper.pictureTaken());
        }
    }
    state.SetItemsProcessed(state.iterations() * share);
}
BENCHMARK(BM_MetaDataReadFromFile)->Threads(1)->Threads(16)->UseRealTime()->Unit(benchmark::kMillisecond);

// A 4-second 640 x 360 H.264 clip at 25 frames per second, key frame every
// 25 frames, made once by the ffmpeg program.
QString video()
{
    static const QString path = [] {
        static QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("clip.mp4"));
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            return QString();
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=25", "-t", "4", "-c:v",
                      "libx264", "-g", "25", "-pix_fmt", "yuv420p", target});
        ffmpeg.waitForFinished(120000);
        return QFile::exists(target) ? target : QString();
    }();
    return path;
}

QList<long> frameOrder(bool shuffled)
{
    QList<long> frames;
    for (long i = 0; i < 100; ++i)
        frames.append(i);
    if (shuffled)
        std::shuffle(frames.begin(), frames.end(), std::mt19937(7));
    return frames;
}

void videoFrames(benchmark::State& state, bool shuffled)
{
    const QString path = video();
    if (path.isEmpty()) {
        state.SkipWithError("the ffmpeg program makes the clip");
        return;
    }
    const QList<long> frames = frameOrder(shuffled);
    RkFfmpegBridge bridge(path);
    for (auto _ : state)
        for (long frame : frames)
            benchmark::DoNotOptimize(bridge.decodeFrame(frame));
    state.SetItemsProcessed(state.iterations() * frames.size());
}

void BM_VideoFramesSequential(benchmark::State& state)
{
    videoFrames(state, false);
}
BENCHMARK(BM_VideoFramesSequential)->Unit(benchmark::kMillisecond);

void BM_VideoFramesRandom(benchmark::State& state)
{
    videoFrames(state, true);
}
BENCHMARK(BM_VideoFramesRandom)->Unit(benchmark::kMillisecond);
} // namespace
