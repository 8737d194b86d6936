#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "RkSettings.h"
#include "RkSettingsLock.h"
#include "RkBenchHelpers.h"

namespace {
// The benchmarks write into a settings file below a temporary folder, never
// into the user's own store.
RkSettings* benchSettings()
{
    RkBenchHelpers::isolateHome();
    static RkSettings settings;
    return &settings;
}
} // namespace

// A write of the value already stored compares and touches nothing.
static void BM_SettingsWriteUnchangedText(benchmark::State& state)
{
    RkSettings* settings = benchSettings();
    const QString key = QStringLiteral("benchText");
    const QString text = QStringLiteral("a value that is already stored");
    settings->writeEntry(key, text);
    for (auto _ : state)
        settings->writeEntry(key, text);
}
BENCHMARK(BM_SettingsWriteUnchangedText);

static void BM_SettingsWriteUnchangedProgramDependent(benchmark::State& state)
{
    RkSettings* settings = benchSettings();
    RkSettingsLock lock;
    const QString key = QStringLiteral("benchNumber");
    settings->writeEntry(key, 4711, true);
    for (auto _ : state)
        settings->writeEntry(key, 4711, true);
}
BENCHMARK(BM_SettingsWriteUnchangedProgramDependent);

// Saving a settings class whose twenty values did not change.
static void BM_SettingsSaveUnchangedItems(benchmark::State& state)
{
    RkSettings* settings = benchSettings();
    QList<RkConfigItem<QString>> texts;
    QList<RkConfigItem<int>> numbers;
    for (int i = 0; i < 10; ++i) {
        texts.append(RkConfigItem<QString>(QStringLiteral("benchItemText%1").arg(i), QStringLiteral("v%1").arg(i)));
        numbers.append(RkConfigItem<int>(QStringLiteral("benchItemNumber%1").arg(i), i, true));
    }
    RkSettingsLock lock;
    for (int i = 0; i < 10; ++i) {
        settings->save(texts[i]);
        settings->save(numbers[i]);
    }
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            settings->save(texts[i]);
            settings->save(numbers[i]);
        }
    }
}
BENCHMARK(BM_SettingsSaveUnchangedItems);

// For comparison: a write that changes the value each time.
static void BM_SettingsWriteChangedText(benchmark::State& state)
{
    RkSettings* settings = benchSettings();
    const QString key = QStringLiteral("benchChanging");
    int n = 0;
    for (auto _ : state)
        settings->writeEntry(key, QString::number(++n));
}
BENCHMARK(BM_SettingsWriteChangedText);
