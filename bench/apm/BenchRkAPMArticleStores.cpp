// Per-article stores: lookups of delivery times from 8 reader threads while
// another thread reloads the store from its file over and over.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "../RkBenchHelpers.h"
#include "RkAPMArticleDeliveryTimes.h"
#include "RkDirectoryConfig.h"

namespace {
constexpr int theArticles = 5000;

// A resource folder with the delivery times of 5000 articles.
void writeCatalogue()
{
    static QTemporaryDir* const folder = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        auto* dir = new QTemporaryDir;
        RkDirectoryConfig::instance()->setResourcePath(dir->path());
        QByteArray xml = "<deliverytimes><articles>";
        for (int id = 1; id <= theArticles; ++id)
            xml += QStringLiteral("<article id='%1'><delivery_times>"
                                  "<delivery_time days='3-5' delivery_type='1' express='0'/>"
                                  "<delivery_time days='1-2' delivery_type='1' express='3'/>"
                                  "</delivery_times></article>")
                       .arg(id)
                       .toUtf8();
        xml += "</articles></deliverytimes>";
        const QFileInfo info = RkResourceFile(RESOURCE_FILE_DELIVERYTIMES).fileInfo(false, QString());
        QDir().mkpath(info.absolutePath());
        QFile file(info.absoluteFilePath());
        file.open(QIODevice::WriteOnly);
        file.write(xml);
        return dir;
    }();
    Q_UNUSED(folder);
}

RkAPMArticleDeliveryTimes* theStore = nullptr;
std::atomic<bool> theStop{false};
std::thread* theReloader = nullptr;

void BM_StoreLookupsDuringReload(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        writeCatalogue();
        theStore = new RkAPMArticleDeliveryTimes;
        theStore->load();
        theStop = false;
        theReloader = new std::thread([] {
            while (!theStop.load())
                theStore->load();
        });
    }
    int id = 1 + state.thread_index() * 617;
    for (auto _ : state) {
        benchmark::DoNotOptimize(theStore->deliveryTimes(RkArticleId(id)).size());
        id = id % theArticles + 1;
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        theStop = true;
        theReloader->join();
        delete theReloader;
        delete theStore;
    }
}
BENCHMARK(BM_StoreLookupsDuringReload)->Threads(8)->UseRealTime();

void BM_StoreReload(benchmark::State& state)
{
    writeCatalogue();
    RkAPMArticleDeliveryTimes store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.load());
    state.SetItemsProcessed(state.iterations() * theArticles);
}
BENCHMARK(BM_StoreReload)->Unit(benchmark::kMillisecond);
} // namespace
