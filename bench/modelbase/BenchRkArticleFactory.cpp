// The article factory's cache hits from 30 threads, and the restriction
// search of article lists, first (built) and repeated (cached).
#include <benchmark/benchmark.h>

#include "../RkBenchHelpers.h"
#include "RkArticleFactory.h"
#include "RkArticleList.h"
#include "RkArticleTestCatalogue.h"
#include "RkProductRestriction.h"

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

void BM_FactoryCacheHits(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        loadCatalogue();
        RkArticle::createFromArticleId(RkArticleId(1001));
    }
    const RkArticleId ids[] = {RkArticleId(1001), RkArticleId(1002), RkArticleId(1003), RkArticleId(1004)};
    int next = state.thread_index();
    for (auto _ : state) {
        RkArticle article = RkArticle::createFromArticleId(ids[next++ % 4]);
        benchmark::DoNotOptimize(article);
    }
}
BENCHMARK(BM_FactoryCacheHits)->Threads(30)->UseRealTime();

RkProductRestriction bookRestriction(int variant)
{
    RkEmptyMeansAllSet<RkArticleClass> classes;
    classes.insert(RkArticleClass(ArticleClassBook));
    RkEmptyMeansAllSet<RkOrientation> orientations;
    // Each round of the first-search benchmark asks a restriction not asked before.
    orientations.insert(RkOrientation(RkOrientationEnum(1 << (variant % 5))));
    return RkProductRestriction(orientations, classes, RkEmptyMeansAllSet<RkCoverType>(),
                                RkEmptyMeansAllSet<RkPageBinding>(), RkSpaceMagnitude(RkSpaceMagnitudeEnum(variant)));
}

void BM_FindArticlesFirst(benchmark::State& state)
{
    loadCatalogue();
    int variant = 1 << 20;
    for (auto _ : state) {
        RkArticleList found = RkArticleList::findArticles(bookRestriction(++variant));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindArticlesFirst);

void BM_FindArticlesRepeated(benchmark::State& state)
{
    loadCatalogue();
    const RkProductRestriction restriction = bookRestriction(0);
    RkArticleList::findArticles(restriction);
    for (auto _ : state) {
        RkArticleList found = RkArticleList::findArticles(restriction);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindArticlesRepeated);
} // namespace
