// One redraw of the current station on the cross-section screen's picture
// (clear, water, solve, topsides, deck), as a click into the picture does
// it: it has to stay well under 5 ms so that the position bar follows the
// hand. And one frame of the bow-to-stern movie (waterline, solve, topsides
// and deck of a station, the same again to erase the one three back): well
// under 1 ms, so that the display's refresh, not the drawing, paces it.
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

// The cross-section screen opened on the Generic design with these
// families, at that station.
struct OpenScreen {
  OpenScreen(float position, int16_t deck, int16_t side) : nav(ds) {
    app();
    sw::StartUpDesign(ds);
    ds.iXSPosition = static_cast<int16_t>(position);
    ds.iDeckShape = deck;
    ds.iSideShape = side;
    sw::ui::RegisterScreens(nav);
    nav.open(sw::ui::ScreenId::CrossSec);
    xs = dynamic_cast<sw::ui::frmCrossSec*>(nav.current());
  }
  sw::DesignState ds;
  sw::ui::Navigator nav;
  sw::ui::frmCrossSec* xs = nullptr;
};

void redraw(benchmark::State& state, float position, int16_t deck, int16_t side) {
  OpenScreen open(position, deck, side);
  if (!open.xs) {
    state.SkipWithError("no cross-section screen");
    return;
  }
  for (auto _ : state) {
    open.xs->picXS_Click();
    benchmark::DoNotOptimize(open.xs->ss.rWaterAng);
  }
}

// Frames from bow to stern and round again, as the movie draws them.
void movieFrames(benchmark::State& state, int16_t deck, int16_t side) {
  OpenScreen open(320, deck, side);
  if (!open.xs) {
    state.SkipWithError("no cross-section screen");
    return;
  }
  open.xs->picXS->Cls();
  const int16_t last = static_cast<int16_t>(open.ds.iLength - 1);
  int16_t p = 0;
  for (auto _ : state) {
    p = p >= last ? int16_t{4} : static_cast<int16_t>(p + 1);
    open.xs->movieFrame(p);
    benchmark::DoNotOptimize(open.xs->ss.rWaterAng);
  }
}

void BM_RedrawGenericWidestStation(benchmark::State& state) { redraw(state, 320, 0, 2); }
BENCHMARK(BM_RedrawGenericWidestStation)->Unit(benchmark::kMicrosecond);

void BM_RedrawBowStationBezierDeckHollowSides(benchmark::State& state) { redraw(state, 60, 2, 0); }
BENCHMARK(BM_RedrawBowStationBezierDeckHollowSides)->Unit(benchmark::kMicrosecond);

void BM_RedrawSternStationArchedDeckCircleSides(benchmark::State& state) { redraw(state, 450, 1, 3); }
BENCHMARK(BM_RedrawSternStationArchedDeckCircleSides)->Unit(benchmark::kMicrosecond);

void BM_MovieFrameGeneric(benchmark::State& state) { movieFrames(state, 0, 2); }
BENCHMARK(BM_MovieFrameGeneric)->Unit(benchmark::kMicrosecond);

void BM_MovieFrameBezierDeckHollowSides(benchmark::State& state) { movieFrames(state, 2, 0); }
BENCHMARK(BM_MovieFrameBezierDeckHollowSides)->Unit(benchmark::kMicrosecond);

}  // namespace
