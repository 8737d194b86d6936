#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "RkBenchHelpers.h"
#include "RkMonolithFile.h"
#include "RkMonolithFileEngineHandler.h"

// The container's uses, each through the framework's file class as the program
// does it: saving and loading the project document (up to the 4 MiB written in
// place), replacing and reading 20 MB photos, and reading many small entries.
// Each ...Baseline does the same with ordinary files, so that a run shows the
// ratio. Every benchmark makes and removes its own container: nothing outlives
// the run, so the program ends before the framework's SQL connections go.
namespace {

struct ContainerFixture
{
    ContainerFixture()
    {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
    }
    ~ContainerFixture() { RkMonolithFile::closeAll(); }

    QString entry(const QString& name) const { return dir.filePath(QStringLiteral("bench.lqfx/Contents/")) + name; }
    QString file(const QString& name) const { return dir.filePath(name); }

    RkMonolithFileEngineHandler handler;
    QTemporaryDir dir;
};

QByteArray content(qsizetype size, int variant = 0)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7 + variant) % 26);
    return bytes;
}

bool writeEntry(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFile::NoError;
}

// What a careful save of an ordinary file costs: the bytes and one fsync.
bool writeSynced(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    return written;
}

QByteArray readEntry(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Two photos of about 20 MB with different content and size, written in turn:
// each write replaces the other one.
const QByteArray& photo(int which)
{
    static const QByteArray photos[2] = {content(20 * 1000 * 1000, 0), content(20 * 1000 * 1000 - 4096, 3)};
    return photos[which % 2];
}

constexpr int smallEntries = 1000;
constexpr int smallSize = 4096;

QString smallName(int i)
{
    return QStringLiteral("small-%1.jpg").arg(i);
}

} // namespace

static void BM_ContainerSaveDocument(benchmark::State& state)
{
    ContainerFixture fixture;
    const QByteArray document = content(state.range(0));
    const QString path = fixture.entry(QStringLiteral("data.lqf"));
    for (auto _ : state)
        writeEntry(path, document);
    state.SetBytesProcessed(state.iterations() * document.size());
}
BENCHMARK(BM_ContainerSaveDocument)->Arg(100 * 1024)->Arg(4 * 1024 * 1024 - 1)->Unit(benchmark::kMillisecond);

static void BM_ContainerLoadDocument(benchmark::State& state)
{
    ContainerFixture fixture;
    const QString path = fixture.entry(QStringLiteral("data.lqf"));
    writeEntry(path, content(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(path));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContainerLoadDocument)->Arg(4 * 1024 * 1024 - 1)->Unit(benchmark::kMillisecond);

// Replacing a 20 MB entry: one transaction, committed to disk.
static void BM_ContainerReplacePhoto(benchmark::State& state)
{
    ContainerFixture fixture;
    const QString path = fixture.entry(QStringLiteral("photo.jpg"));
    writeEntry(path, photo(1));
    int round = 0;
    for (auto _ : state) {
        if (!writeEntry(path, photo(round++))) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * photo(0).size());
}
BENCHMARK(BM_ContainerReplacePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ContainerReplacePhotoBaseline(benchmark::State& state)
{
    ContainerFixture fixture;
    const QString path = fixture.file(QStringLiteral("photo.jpg"));
    writeSynced(path, photo(1));
    int round = 0;
    for (auto _ : state)
        writeSynced(path, photo(round++));
    state.SetBytesProcessed(state.iterations() * photo(0).size());
}
BENCHMARK(BM_ContainerReplacePhotoBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading a 20 MB entry whole, as an image loader does.
static void BM_ContainerReadPhoto(benchmark::State& state)
{
    ContainerFixture fixture;
    const QString path = fixture.entry(QStringLiteral("photo-read.jpg"));
    writeEntry(path, photo(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(path));
    state.SetBytesProcessed(state.iterations() * photo(0).size());
}
BENCHMARK(BM_ContainerReadPhoto)->Unit(benchmark::kMillisecond);

static void BM_ContainerReadPhotoBaseline(benchmark::State& state)
{
    ContainerFixture fixture;
    const QString path = fixture.file(QStringLiteral("photo-read.jpg"));
    writeSynced(path, photo(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(path));
    state.SetBytesProcessed(state.iterations() * photo(0).size());
}
BENCHMARK(BM_ContainerReadPhotoBaseline)->Unit(benchmark::kMillisecond);

// Reading 1,000 entries of 4 KB, each through its own file object.
static void BM_ContainerReadSmallEntries(benchmark::State& state)
{
    ContainerFixture fixture;
    const QByteArray bytes = content(smallSize);
    for (int i = 0; i < smallEntries; ++i)
        writeEntry(fixture.entry(smallName(i)), bytes);
    for (auto _ : state) {
        for (int i = 0; i < smallEntries; ++i)
            benchmark::DoNotOptimize(readEntry(fixture.entry(smallName(i))));
    }
    state.SetItemsProcessed(state.iterations() * smallEntries);
}
BENCHMARK(BM_ContainerReadSmallEntries)->Unit(benchmark::kMillisecond);

static void BM_ContainerReadSmallEntriesBaseline(benchmark::State& state)
{
    ContainerFixture fixture;
    const QByteArray bytes = content(smallSize);
    for (int i = 0; i < smallEntries; ++i) {
        QFile file(fixture.file(smallName(i)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    for (auto _ : state) {
        for (int i = 0; i < smallEntries; ++i)
            benchmark::DoNotOptimize(readEntry(fixture.file(smallName(i))));
    }
    state.SetItemsProcessed(state.iterations() * smallEntries);
}
BENCHMARK(BM_ContainerReadSmallEntriesBaseline)->Unit(benchmark::kMillisecond);

// Every thread reads through its own connection.
static void BM_ContainerReadPhotoThreads(benchmark::State& state)
{
    static ContainerFixture* shared = nullptr;
    if (state.thread_index() == 0) {
        shared = new ContainerFixture;
        writeEntry(shared->entry(QStringLiteral("photo-threads.jpg")), content(2 * 1000 * 1000));
    }
    // The framework starts the timed loop of all threads together, after the set-up above.
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(shared->entry(QStringLiteral("photo-threads.jpg"))));
    if (state.thread_index() == 0) {
        delete shared;
        shared = nullptr;
    }
}
BENCHMARK(BM_ContainerReadPhotoThreads)->Threads(1)->Threads(4)->Unit(benchmark::kMillisecond);
