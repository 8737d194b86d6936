#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RkLogger.h"
#include "RkBenchHelpers.h"

namespace {
// The usage log writes its part files into the program's temporary folder and
// reads the settings store: both below a temporary home folder here.
RkLogger* benchLogger()
{
    RkBenchHelpers::isolateHome();
    return RkLogger::instance();
}
} // namespace

// One numbered line: censored, inverted and appended through the file buffer.
static void BM_UsageLogLine(benchmark::State& state)
{
    RkLogger* logger = benchLogger();
    const QString line = QDir::homePath() + QStringLiteral("/Bilder/Urlaub/IMG_0042.jpg Editor ACTION:dropEvent COUNT:1");
    for (auto _ : state)
        logger->log(line);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UsageLogLine);

// The same line from several threads, as the HTTP layer logs from its workers.
static void BM_UsageLogLineThreads(benchmark::State& state)
{
    RkLogger* logger = benchLogger();
    const QString line = QStringLiteral("Network ACTION:reply STATUS:200 TIME:120");
    for (auto _ : state)
        logger->log(line);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UsageLogLineThreads)->ThreadRange(1, 8);
