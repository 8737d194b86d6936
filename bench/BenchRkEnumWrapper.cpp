#include <benchmark/benchmark.h>

#include "RkEnumWrapper.h"

namespace {
enum BenchEnum : int { B_NONE = 0, B_A = 1, B_B = 2, B_C = 4, B_D = 8 };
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

// The floor of encoding: a hand-written switch over texts made once.
static const QString& handWrittenEncode(BenchEnum value)
{
    static const QString alpha = QStringLiteral("alpha");
    static const QString beta = QStringLiteral("beta");
    static const QString gamma = QString::fromLatin1("gamma");
    static const QString delta = QStringLiteral("delta");
    static const QString none;
    switch (value) {
    case B_A:
        return alpha;
    case B_B:
        return beta;
    case B_C:
        return gamma;
    case B_D:
        return delta;
    default:
        return none;
    }
}

// After the table exists, a conversion is one unlocked pointer read and one hash
// lookup, and hands out the table's text without counting a reference to it.
static void BM_EnumEncode(benchmark::State& state)
{
    Bench value(B_C);
    for (auto _ : state)
        benchmark::DoNotOptimize(value.encode().size());
}
BENCHMARK(BM_EnumEncode)->Threads(1)->Threads(8);

static void BM_EnumEncodeBaseline(benchmark::State& state)
{
    BenchEnum value = B_C;
    benchmark::DoNotOptimize(value);
    for (auto _ : state)
        benchmark::DoNotOptimize(handWrittenEncode(value).size());
}
BENCHMARK(BM_EnumEncodeBaseline)->Threads(1)->Threads(8);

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
