// Cost of the table of offsets for every centimetre of the Generic hull at a
// 1 mm grid (which must stay under a second), in each layout.
#include <benchmark/benchmark.h>

#include "model/design_state.h"
#include "plans/offsets_table.h"
#include "plans/print_plans.h"

namespace {

void BM_TableOfOffsetsEveryCentimetre(benchmark::State& state) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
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
BENCHMARK(BM_TableOfOffsetsEveryCentimetre)
    ->Arg(sw::tfDefault)
    ->Arg(sw::tfSimpleGrid)
    ->Arg(sw::tfXYZ)
    ->Unit(benchmark::kMillisecond);

}  // namespace
