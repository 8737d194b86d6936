#include <benchmark/benchmark.h>

#include "RkRegularExpression.h"
#include "RkTextTransform.h"

// A held expression shared by all threads; each use pays only the match.
static void BM_HeldExpressionMatch(benchmark::State& state)
{
    static const RkRegularExpression expression(QStringLiteral("(\\w+)@(\\w+)\\.de"));
    const QString subject = QStringLiteral("mail to someone@example.de today");
    for (auto _ : state)
        benchmark::DoNotOptimize(expression.match(subject).hasMatch());
}
BENCHMARK(BM_HeldExpressionMatch)->Threads(1)->Threads(8);

// The floor: every thread matches with an expression of its own.
static void BM_HeldExpressionMatchBaseline(benchmark::State& state)
{
    QRegularExpression expression(QStringLiteral("(\\w+)@(\\w+)\\.de"));
    expression.optimize();
    const QString subject = QStringLiteral("mail to someone@example.de today");
    for (auto _ : state)
        benchmark::DoNotOptimize(expression.match(subject).hasMatch());
}
BENCHMARK(BM_HeldExpressionMatchBaseline)->Threads(1)->Threads(8);

// For comparison: building the expression for every use.
static void BM_ExpressionBuiltPerUse(benchmark::State& state)
{
    const QString subject = QStringLiteral("mail to someone@example.de today");
    for (auto _ : state) {
        const RkRegularExpression expression(QStringLiteral("(\\w+)@(\\w+)\\.de"));
        benchmark::DoNotOptimize(expression.match(subject).hasMatch());
    }
}
BENCHMARK(BM_ExpressionBuiltPerUse);

// Parsing a transform uses the pattern built when the library loads.
static void BM_TextTransformParseAndApply(benchmark::State& state)
{
    const QString form = QStringLiteral("digits(3) substring(0,-1) uppercase");
    const QString text = QStringLiteral("7x");
    for (auto _ : state)
        benchmark::DoNotOptimize(RkTextTransform::parse(form).apply(text));
}
BENCHMARK(BM_TextTransformParseAndApply);
