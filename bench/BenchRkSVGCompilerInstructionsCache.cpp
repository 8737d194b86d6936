// Calendar instructions are costly to build (tens of thousands of instructions,
// several questions to every holiday source per day cell) and are therefore
// built once per content key: a cached request must cost a copy, not a build.
#include <benchmark/benchmark.h>

#include "RkAbstractHolidayCache.h"
#include "RkSVGCompilerInstructionsCache.h"
#include "RkSVGCompilerInstructionsFactory.h"

namespace {
class BenchHolidaySource : public RkAbstractHolidayCache
{
public:
    bool hasHolidayOfType(const RkCalendariumContentKey& key, const RkCalendariumHolidayType&) override
    {
        return key.isValid() && key.date().day() == 1;
    }
    QStringList descriptions(const RkCalendariumContentKey& key) override
    {
        if (key.isValid() && key.date().day() % 5 == 0)
            return {QStringLiteral("Eintrag")};
        return {};
    }
    QPair<QString, QSize> imageFile(const RkCalendariumContentKey&) const override
    {
        return {QString(), QSize(-1, -1)};
    }
};

RkCalendariumContentKey benchKey(int month)
{
    return RkCalendariumContentKey(RkCalendariumContentConfig(QDate(2025, month, 1), RkCalendariumHolidayConfig()),
                                   RkProjectIdentifier(QStringLiteral("bench"), false));
}

void registerSource()
{
    static BenchHolidaySource source;
    static const bool registered = [] {
        RkSVGCompilerInstructionsFactory::instance()->addHolidayCache(&source);
        return true;
    }();
    (void)registered;
}

void BM_CalendarInstructionsBuild(benchmark::State& state)
{
    registerSource();
    const RkCalendariumContentKey key = benchKey(6);
    for (auto _ : state)
        benchmark::DoNotOptimize(RkSVGCompilerInstructionsFactory::instance()->createInstructions(key));
}
BENCHMARK(BM_CalendarInstructionsBuild)->Unit(benchmark::kMillisecond);

void BM_CalendarInstructionsCached(benchmark::State& state)
{
    registerSource();
    const RkCalendariumContentKey key = benchKey(6);
    RkSVGCompilerInstructionsCache::instance()->instructions(key);
    for (auto _ : state)
        benchmark::DoNotOptimize(RkSVGCompilerInstructionsCache::instance()->instructions(key));
}
BENCHMARK(BM_CalendarInstructionsCached)->Unit(benchmark::kMicrosecond);
} // namespace
