#include <benchmark/benchmark.h>

#include "RkEnumWrapper.h"

namespace {
enum BenchEnum { B_NONE = 0, B_A = 1, B_B = 2, B_C = 4, B_D = 8 };
class Bench : public RkEnumWrapper<BenchEnum>
{
public:
    Bench(BenchEnum value = B_NONE) : RkEnumWrapper(value) {}
    void fillTable(Table* table) const override
    {
        table->insert("alpha", B_A);
        table->insert("beta", B_B);
        table->insert("gamma", B_C);
        table->insert("delta", B_D);
    }
};
} // namespace

// After the table exists, a conversion is one unlocked pointer read and one hash lookup.
static void BM_EnumEncode(benchmark::State& state)
{
    Bench value(B_C);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.encode());
}
BENCHMARK(BM_EnumEncode)->ThreadRange(1, 8);

static void BM_EnumDecode(benchmark::State& state)
{
    Bench value;
    const QString text = QStringLiteral(" Gamma ");
    for (auto _ : state)
        benchmark::DoNotOptimize(value.decodeCSV(text));
}
BENCHMARK(BM_EnumDecode)->ThreadRange(1, 8);

static void BM_EnumDecodeList(benchmark::State& state)
{
    Bench value;
    const QString text = QStringLiteral("alpha, beta, gamma, delta");
    for (auto _ : state)
        benchmark::DoNotOptimize(value.decodeCSV(text));
}
BENCHMARK(BM_EnumDecodeList);
