// One redraw of the current station on the cross-section screen's picture
// (clear, water, solve, topsides, deck), as a click into the picture does
// it: it has to stay well under 5 ms so that the position bar follows the
// hand.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "home/screen_registry.h"
#include "model/design_state.h"
#include "platform/navigator.h"
#include "workbench/screens/frmCrossSec.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "bench_ui_cross_section";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

void redraw(benchmark::State& state, float position, int16_t deck, int16_t side) {
  app();
  sw::DesignState ds;
  sw::StartUpDesign(ds);
  ds.iXSPosition = static_cast<int16_t>(position);
  ds.iDeckShape = deck;
  ds.iSideShape = side;
  sw::ui::Navigator nav(ds);
  sw::ui::RegisterScreens(nav);
  nav.open(sw::ui::ScreenId::CrossSec);
  auto* xs = dynamic_cast<sw::ui::frmCrossSec*>(nav.current());
  if (!xs) {
    state.SkipWithError("no cross-section screen");
    return;
  }
  for (auto _ : state) {
    xs->picXS_Click();
    benchmark::DoNotOptimize(xs->ss.rWaterAng);
  }
}

void BM_RedrawGenericWidestStation(benchmark::State& state) { redraw(state, 320, 0, 2); }
BENCHMARK(BM_RedrawGenericWidestStation)->Unit(benchmark::kMicrosecond);

void BM_RedrawBowStationBezierDeckHollowSides(benchmark::State& state) { redraw(state, 60, 2, 0); }
BENCHMARK(BM_RedrawBowStationBezierDeckHollowSides)->Unit(benchmark::kMicrosecond);

void BM_RedrawSternStationArchedDeckCircleSides(benchmark::State& state) { redraw(state, 450, 1, 3); }
BENCHMARK(BM_RedrawSternStationArchedDeckCircleSides)->Unit(benchmark::kMicrosecond);

}  // namespace
