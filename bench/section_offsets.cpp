// A whole-hull table of underwater offsets: 30 offsets from the centre line
// to the waterline point at every whole-centimetre station of the Generic
// design, without limits and under a water limit of 75 degrees, a keel limit
// of 80 degrees and a 5 cm keel. The station values are computed once,
// outside the timing; the whole table must stay under 50 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "generic_stations.h"
#include "model/curves.h"
#include "model/design_state.h"
#include "section/station_section.h"
#include "section/underwater_offset.h"

namespace {

using swbench::Station;

void Table(benchmark::State& state, float k, float B, float K) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  const std::vector<Station> stations = swbench::WaterlineStations(ds);
  sw::StationSection ss;
  constexpr int kOffsets = 30;
  for (auto _ : state) {
    float sum = 0;
    for (const Station& s : stations) {
      for (int i = 0; i < kOffsets; ++i) {
        const float X = static_cast<float>(s.W / 2.0 * i / (kOffsets - 1));
        sum += sw::rrUnderWaterY_Value(ds, ss, s.d, s.W, s.A, k, B, K, X);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["stations"] = static_cast<double>(stations.size());
}

void BM_OffsetTableNoLimits(benchmark::State& state) {
  Table(state, 0, 1.5707964f, 1.5707964f);
}
BENCHMARK(BM_OffsetTableNoLimits)->Unit(benchmark::kMillisecond);

void BM_OffsetTableLimitsAndKeel(benchmark::State& state) {
  const float deg = static_cast<float>(3.14159265358979 / 180);
  Table(state, 5, 75 * deg, 80 * deg);
}
BENCHMARK(BM_OffsetTableLimitsAndKeel)->Unit(benchmark::kMillisecond);

}  // namespace
