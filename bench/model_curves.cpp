// Cost of the curve of areas at 500 stations and of the volume integration
// of the Generic design (which must stay under a millisecond).
#include <benchmark/benchmark.h>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/hydrostatics.h"

namespace {

void BM_AreaAt500Stations(benchmark::State& state) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  for (auto _ : state) {
    float sum = 0;
    for (int i = 0; i < 500; ++i) sum += sw::rAreaAtPoint(ds, static_cast<float>(i));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AreaAt500Stations)->Unit(benchmark::kMicrosecond);

void BM_ComputeVolumesGeneric(benchmark::State& state) {
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  for (auto _ : state) {
    sw::ComputeVolumes(ds);
    benchmark::DoNotOptimize(ds.rCenterOfBuoyancy);
  }
}
BENCHMARK(BM_ComputeVolumesGeneric)->Unit(benchmark::kMicrosecond);

}  // namespace
