#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "RkMonolithFileEngineHandler.h"

// The container's stated uses: saving and loading the project document (up to the
// 4 MiB that are written in place) and storing and loading 20 MB photos, each
// through the framework's file class as the program does it.
namespace {

struct ContainerFixture
{
    RkMonolithFileEngineHandler handler;
    QTemporaryDir dir;
    QString entry(const char* name) const { return dir.filePath(QStringLiteral("bench.lqfx/Contents/")) + QLatin1String(name); }
};

ContainerFixture& fixture()
{
    static ContainerFixture theFixture;
    return theFixture;
}

QByteArray content(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + (i * 7) % 26);
    return bytes;
}

void writeEntry(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
}

QByteArray readEntry(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

static void BM_ContainerSaveDocument(benchmark::State& state)
{
    const QByteArray document = content(state.range(0));
    const QString path = fixture().entry("data.lqf");
    for (auto _ : state)
        writeEntry(path, document);
    state.SetBytesProcessed(state.iterations() * document.size());
}
BENCHMARK(BM_ContainerSaveDocument)->Arg(100 * 1024)->Arg(4 * 1024 * 1024 - 1)->Unit(benchmark::kMillisecond);

static void BM_ContainerLoadDocument(benchmark::State& state)
{
    const QString path = fixture().entry("data.lqf");
    writeEntry(path, content(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(path));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContainerLoadDocument)->Arg(4 * 1024 * 1024 - 1)->Unit(benchmark::kMillisecond);

static void BM_ContainerWritePhoto(benchmark::State& state)
{
    const QByteArray photo = content(20 * 1000 * 1000);
    const QString path = fixture().entry("photo.jpg");
    for (auto _ : state)
        writeEntry(path, photo);
    state.SetBytesProcessed(state.iterations() * photo.size());
}
BENCHMARK(BM_ContainerWritePhoto)->Unit(benchmark::kMillisecond);

static void BM_ContainerReadPhoto(benchmark::State& state)
{
    const QString path = fixture().entry("photo-read.jpg");
    writeEntry(path, content(20 * 1000 * 1000));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(path));
    state.SetBytesProcessed(state.iterations() * 20 * 1000 * 1000);
}
BENCHMARK(BM_ContainerReadPhoto)->Unit(benchmark::kMillisecond);

// Every thread reads through its own connection.
static void BM_ContainerReadPhotoThreads(benchmark::State& state)
{
    const QString path = fixture().entry("photo-threads.jpg");
    if (state.thread_index() == 0 && !QFile::exists(path))
        writeEntry(path, content(2 * 1000 * 1000));
    for (auto _ : state)
        benchmark::DoNotOptimize(readEntry(path));
}
BENCHMARK(BM_ContainerReadPhotoThreads)->Threads(1)->Threads(4)->Unit(benchmark::kMillisecond);
