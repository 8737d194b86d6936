#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>

#include "RkStringHelper.h"

// The comparisons run inside sorts of whole lists and the scrubbing on every
// logged request: neither may compile a pattern per call.
static QStringList articleNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("Poster %1x%2 cm Seite %3").arg(10 + (i * 7) % 90).arg(20 + i % 13).arg(i));
    return names;
}

// Sorting that takes each text apart once; the baseline of both orders sorts
// the same texts by plain text comparison.
static void BM_NumberAwareSort(benchmark::State& state)
{
    const QStringList names = articleNames(int(state.range(0)));
    for (auto _ : state) {
        QStringList copy = names;
        RkStringHelper::numberAwareSort(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NumberAwareSort)->Arg(64)->Arg(4096)->Complexity(benchmark::oNLogN);

static void BM_NumberAwareSortBaseline(benchmark::State& state)
{
    const QStringList names = articleNames(int(state.range(0)));
    for (auto _ : state) {
        QStringList copy = names;
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NumberAwareSortBaseline)->Arg(64)->Arg(4096)->Complexity(benchmark::oNLogN);

// A sort that calls the comparison directly takes both texts apart at every step.
static void BM_NumberAwareSortByComparison(benchmark::State& state)
{
    const QStringList names = articleNames(int(state.range(0)));
    for (auto _ : state) {
        QStringList copy = names;
        std::sort(copy.begin(), copy.end(), RkStringHelper::numberAwareLessThan);
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NumberAwareSortByComparison)->Arg(64)->Arg(4096)->Complexity(benchmark::oNLogN);

static void BM_ProductNameSort(benchmark::State& state)
{
    const QStringList names = articleNames(int(state.range(0)));
    for (auto _ : state) {
        QStringList copy = names;
        RkStringHelper::numberAwareProductNameSort(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProductNameSort)->Arg(64)->Arg(4096)->Complexity(benchmark::oNLogN);

static void BM_HidePasswords(benchmark::State& state)
{
    QString request = QStringLiteral("{\"user\": \"kunde@example.org\", \"password\": \"geheim\", \"items\": [");
    for (int i = 0; i < 50; ++i)
        request += QStringLiteral("{\"article\": %1, \"count\": 2},").arg(i);
    request += QStringLiteral("]}");
    for (auto _ : state)
        benchmark::DoNotOptimize(RkStringHelper::hidePasswords(request));
}
BENCHMARK(BM_HidePasswords);

static void BM_RemoveDates(benchmark::State& state)
{
    const QString album = QStringLiteral("2023-05-12 Urlaub am Gardasee 12345");
    for (auto _ : state)
        benchmark::DoNotOptimize(RkStringHelper::removeDates(album));
}
BENCHMARK(BM_RemoveDates);

static void BM_InsertLineBreaks(benchmark::State& state)
{
    const QString text = QStringLiteral("Ein Fotobuch mit festem Einband und Seiten aus echtem Fotopapier. ").repeated(8);
    for (auto _ : state)
        benchmark::DoNotOptimize(RkStringHelper::insertLineBreaks(text, 40));
}
BENCHMARK(BM_InsertLineBreaks);
