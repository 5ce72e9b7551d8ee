// The angle-limited case classifier, with its quadrangle construction, over
// every whole-centimetre station of the Generic design under a water limit
// of 75 degrees and a keel limit of 70 degrees, and without limits. The
// station values are computed once, outside the timing; one classification
// must stay well under 2 microseconds.
#include <benchmark/benchmark.h>

#include <vector>

#include "generic_stations.h"
#include "model/curves.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "section/classifiers.h"

namespace {

using swbench::Station;

void Classify(benchmark::State& state, float waterDeg, float keelDeg) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  const std::vector<Station> stations = swbench::WaterlineStations(ds);
  const float water = sw::sng(waterDeg * sw::kPi / 180);
  const float keel = sw::sng(keelDeg * sw::kPi / 180);
  for (auto _ : state) {
    int sum = 0;
    for (const Station& s : stations) {
      float b = water, k = keel;
      sum += sw::vWhichBottomConstrained(ds, s.W, s.d, s.A, 0, b, k);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stations.size()));
  state.counters["per_station"] = benchmark::Counter(
      static_cast<double>(state.iterations() * stations.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_ClassifyLimited(benchmark::State& state) { Classify(state, 75, 70); }
void BM_ClassifyNoLimits(benchmark::State& state) { Classify(state, 90, 90); }
BENCHMARK(BM_ClassifyLimited)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClassifyNoLimits)->Unit(benchmark::kMicrosecond);

}  // namespace
