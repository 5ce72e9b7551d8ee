// The whole-hull runs of the cross-section screen on the Generic design:
// 476 stations loaded from the curves and solved, underwater part only, on
// a surface that draws nothing. The wetted-surface run has to stay under
// 2 ms.
#include <benchmark/benchmark.h>

#include "model/design_state.h"
#include "null_surface.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "workbench/wetted_surface.h"

namespace {

template <class Run>
void wholeHull(benchmark::State& state, Run run) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  sw::StationSection ss;
  ss.rCenterX = 35;
  ss.rWaterlineY = 40;
  sw::SectionContext ctx;
  swbench::NullSurface surf;
  sw::SectionEnv env{ds, ss, ctx, surf};
  long clears = 0;
  for (auto _ : state) {
    run(env, [&] { ++clears; });
    benchmark::DoNotOptimize(ds.rWetSurface);
  }
  state.counters["stations"] = ds.iLeave - ds.iEnter + 1;
  state.counters["strokes"] = benchmark::Counter(static_cast<double>(surf.n) / state.iterations());
}

void BM_WettedSurfaceRunGeneric(benchmark::State& state) {
  wholeHull(state, [](sw::SectionEnv& env, const sw::ClearPicture& clear) {
    sw::RunWettedSurface(env, clear);
  });
}
BENCHMARK(BM_WettedSurfaceRunGeneric)->Unit(benchmark::kMicrosecond);

void BM_DragRunGeneric(benchmark::State& state) {
  wholeHull(state, [](sw::SectionEnv& env, const sw::ClearPicture& clear) {
    sw::RunDragSum(env, clear);
  });
}
BENCHMARK(BM_DragRunGeneric)->Unit(benchmark::kMicrosecond);

}  // namespace
