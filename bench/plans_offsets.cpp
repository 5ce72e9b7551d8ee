// Cost of the table of offsets for every centimetre of the hull at a 1 mm
// grid, in each layout: under 100 ms for Generic and under 600 ms for the
// Jumbo design in the Default layout.
#include <benchmark/benchmark.h>

#include "jumbo_design.h"
#include "model/design_state.h"
#include "plans/offsets_table.h"
#include "plans/print_plans.h"

namespace {

void everyMillimetre(benchmark::State& state, void (*startUp)(sw::DesignState&)) {
  sw::DesignState ds;
  startUp(ds);
  sw::PrintScreenState ps;
  sw::OpenPrintScreen(ds, ps);
  ps.iStart = 0;
  ps.iStop = ds.iLength;
  ps.iSkip = 1;
  ps.iGridSize = 1;
  ps.rGridStep = 0.1f;
  ps.iTableFormat = static_cast<int16_t>(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = sw::TableOfOffsetsText(ds, ps, "bench");
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_TableOfOffsetsEveryCentimetre(benchmark::State& state) {
  everyMillimetre(state, sw::StartUpDesign);
}
BENCHMARK(BM_TableOfOffsetsEveryCentimetre)
    ->Arg(sw::tfDefault)
    ->Arg(sw::tfSimpleGrid)
    ->Arg(sw::tfXYZ)
    ->Unit(benchmark::kMillisecond);

void BM_TableOfOffsetsJumboEveryMillimetre(benchmark::State& state) {
  everyMillimetre(state, swbench::StartUpJumboDesign);
}
BENCHMARK(BM_TableOfOffsetsJumboEveryMillimetre)
    ->Arg(sw::tfDefault)
    ->Arg(sw::tfSimpleGrid)
    ->Arg(sw::tfXYZ)
    ->Unit(benchmark::kMillisecond);

}  // namespace
