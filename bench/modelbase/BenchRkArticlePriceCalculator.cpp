// The price table of the product dialogs: an orderable photo book with page
// packages and video areas, and a product that no way of ordering accepts
// (goal for the latter: under 50 ms), which searches every price key.
#include <benchmark/benchmark.h>

#include "../RkBenchHelpers.h"
#include "RkArticlePriceCalculator.h"
#include "RkArticleTestCatalogue.h"

namespace {
void loadCatalogue()
{
    static const bool theLoaded = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        static RkArticleTestCatalogue* const theCatalogue = new RkArticleTestCatalogue;
        return theCatalogue->isValid();
    }();
    Q_UNUSED(theLoaded);
}

void BM_CreateBillTextOrderable(benchmark::State& state)
{
    loadCatalogue();
    RkArticlePriceCalculator calculator(RkArticle::createFromArticleId(RkArticleId(1001)), 40,
                                        RkModelAddOnStatistic(RkContentStatistic(0, 2, {}), RkPriceClass(), RkPriceClass()));
    for (auto _ : state) {
        QString text = calculator.createBillText(QStringLiteral("Seitenpakete"));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_CreateBillTextOrderable)->Unit(benchmark::kMicrosecond);

void BM_CreateBillTextUnorderable(benchmark::State& state)
{
    loadCatalogue();
    // The warning of each search goes to the log handler; keep it quiet here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    RkArticlePriceCalculator calculator(RkArticle::null(), 1);
    for (auto _ : state) {
        QString text = calculator.createBillText(QStringLiteral("Seitenpakete"));
        benchmark::DoNotOptimize(text);
    }
    qInstallMessageHandler(nullptr);
}
BENCHMARK(BM_CreateBillTextUnorderable)->Unit(benchmark::kMicrosecond);
} // namespace
