#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "RkLogMessageHandler.h"
#include "RkBenchHelpers.h"

namespace {

// Standard error goes to /dev/null while a benchmark logs, so that the
// terminal does not set the pace.
class QuietStderr
{
public:
    QuietStderr()
    {
        std::fflush(stderr);
        mySaved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStderr()
    {
        std::fflush(stderr);
        dup2(mySaved, STDERR_FILENO);
        close(mySaved);
    }

private:
    int mySaved = -1;
};

// The log header reads the general settings: keep them, and everything else
// the handler may touch, below a temporary home folder.
using RkBenchHelpers::isolateHome;

const QMessageLogContext context("BenchRkLogMessageHandler.cpp", 10, "void bench()", "default");

} // namespace

// The common case in a normal run: an unmarked debug message that the switch drops.
static void BM_LogDroppedMessage(benchmark::State& state)
{
    isolateHome();
    QuietStderr quiet;
    RkLogMessageHandler::setVerbose(false, QFileInfo());
    const QString text = QStringLiteral("texture cache hit for page 12");
    for (auto _ : state)
        RkLogMessageHandler::handleLogMessage(QtDebugMsg, context, text);
}
BENCHMARK(BM_LogDroppedMessage)->ThreadRange(1, 8);

// A message that repeats at once: counted, not formatted.
static void BM_LogFoldedMessage(benchmark::State& state)
{
    isolateHome();
    QuietStderr quiet;
    RkLogMessageHandler::setVerbose(false, QFileInfo());
    const QString text = QStringLiteral("+progress tick");
    for (auto _ : state)
        RkLogMessageHandler::handleLogMessage(QtInfoMsg, context, text);
}
BENCHMARK(BM_LogFoldedMessage);

// Verbose debug log into an unbuffered file: every line formatted and written.
static void BM_LogWrittenLine(benchmark::State& state)
{
    isolateHome();
    QuietStderr quiet;
    QTemporaryDir dir;
    RkLogMessageHandler::setVerbose(true, QFileInfo(dir.filePath(QStringLiteral("bench.log"))));
    const QString texts[2] = {QStringLiteral("loading page 1 of the project"),
                              QStringLiteral("loading page 2 of the project")};
    int i = 0;
    for (auto _ : state)
        RkLogMessageHandler::handleLogMessage(QtDebugMsg, context, texts[++i & 1]);
    RkLogMessageHandler::setVerbose(false, QFileInfo());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWrittenLine);
