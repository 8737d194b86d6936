#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProgressDialog>

#include "RkProgressDialogController.h"
#include "RkBenchHelpers.h"

namespace {
using RkBenchHelpers::ensureApplication;
} // namespace

// Work loops report every step; between refreshes a step must cost no more
// than the lock and a look at the clock, never a repaint of the dialog.
static void BM_ProgressStepWithOpenDialog(benchmark::State& state)
{
    ensureApplication();
    RkProgressDialogController controller;
    controller.openProgress(QStringLiteral("Fotos vorbereiten"), 1 << 30, 0);
    controller.setProgress(1); // the refresh timer is now running
    for (auto _ : state)
        controller.increaseProgress(1);
    state.counters["dialogValue"] = controller.progressDialog()->value();
    controller.closeProgress(0);
}
BENCHMARK(BM_ProgressStepWithOpenDialog);

// The same loop without an open dialog.
static void BM_ProgressStepWithoutDialog(benchmark::State& state)
{
    ensureApplication();
    RkProgressDialogController controller;
    controller.setTotalSteps(1 << 30);
    for (auto _ : state)
        controller.increaseProgress(1);
}
BENCHMARK(BM_ProgressStepWithoutDialog);
