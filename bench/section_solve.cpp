// The whole-hull run: every whole-centimetre station of the Generic design
// from the entry to the exit solved by the angle-limited solver in the
// solve-only mode, under the limits of a constrained design.
#include <benchmark/benchmark.h>

#include <vector>

#include "generic_stations.h"
#include "null_surface.h"
#include "model/curves.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "section/angle_solver.h"
#include "section/section_context.h"
#include "section/station_section.h"

namespace {

using swbench::NullSurface;
using swbench::Station;

void BM_SolveWholeHull(benchmark::State& state) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  ds.rMaxWaterAngle = sw::sng(75 * sw::kPi / 180);
  ds.rMaxKeelAngle = sw::sng(80 * sw::kPi / 180);
  ds.rMinKeelWidth = static_cast<float>(state.range(0));  // flat-keel width, cm
  // The stations as the screen loads them (not part of the timed work).
  const std::vector<Station> stations = swbench::WaterlineStations(ds);
  sw::StationSection ss;
  ss.rCenterX = 50;
  ss.rWaterlineY = 40;
  sw::SectionContext ctx;
  NullSurface surf;
  sw::SectionEnv env{ds, ss, ctx, surf};
  double girth = 0;
  for (auto _ : state) {
    for (Station st : stations) {
      ss.rDepth = st.d;
      int32_t colour = sw::colour::kBlue;
      sw::DrawBottomAngleProcedure(env, st.d, st.W, st.A, ds.rMinKeelWidth, ds.rMaxWaterAngle,
                                   ds.rMaxKeelAngle, colour, sw::smSolveOnly);
      girth += ss.rGirth;
    }
  }
  benchmark::DoNotOptimize(girth);
  state.counters["stations"] = static_cast<double>(stations.size());
  state.counters["strokes"] = benchmark::Counter(static_cast<double>(surf.n) / state.iterations());
}
BENCHMARK(BM_SolveWholeHull)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
