// One redraw of the current station on the cross-section screen's picture
// (clear, water, solve, topsides, deck), as a click into the picture does
// it: it has to stay well under 5 ms so that the position bar follows the
// hand. One frame of the bow-to-stern movie (waterline, solve, topsides and
// deck of a station, the same again to erase the one three back): under
// 1 ms at every station, so that the display's refresh, not the drawing,
// paces it. "Draw" with a range of every centimetre from bow to stern, and
// the "Wetted Surface" and "Drag Spreadsheet" buttons (the drawn run of
// every waterline station, then the next screen), on the Jumbo design:
// under 50 ms and 30 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "home/screen_registry.h"
#include "jumbo_design.h"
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

using StartUp = void (*)(sw::DesignState&);

// The cross-section screen opened on a design (Generic unless named) with
// these families, at that station.
struct OpenScreen {
  OpenScreen(float position, int16_t deck, int16_t side, StartUp startUp = sw::StartUpDesign)
      : nav(ds) {
    app();
    startUp(ds);
    ds.iXSPosition = static_cast<int16_t>(position);
    ds.iDeckShape = deck;
    ds.iSideShape = side;
    sw::ui::RegisterScreens(nav);
    reopen();
  }
  // Back to the cross-section screen (a button has left it).
  void reopen() {
    nav.open(sw::ui::ScreenId::CrossSec);
    QCoreApplication::processEvents();  // the screen left behind goes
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

// Every frame of the movie, bow to stern, once per iteration. Each
// station's frame keeps its fastest time over the passes (the machine's
// noise only ever adds); the slowest of those is the figure that has to stay
// under 1 ms.
void moviePasses(benchmark::State& state, StartUp startUp) {
  OpenScreen open(320, 0, 2, startUp);
  if (!open.xs) {
    state.SkipWithError("no cross-section screen");
    return;
  }
  open.xs->picXS->Cls();
  const int16_t last = static_cast<int16_t>(open.ds.iLength - 1);
  std::vector<double> best(static_cast<size_t>(last) + 1, 1e300);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    for (int16_t p = 1; p <= last; ++p) {
      const Clock::time_point t0 = Clock::now();
      open.xs->movieFrame(p);
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      best[p] = std::min(best[p], us);
    }
    benchmark::DoNotOptimize(open.xs->ss.rWaterAng);
  }
  const auto slowest = std::max_element(best.begin() + 1, best.end());
  state.counters["frames"] = last;
  // Seconds per frame, over all the passes.
  state.counters["mean_frame"] = benchmark::Counter(
      static_cast<double>(last),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["slowest_frame_us"] = *slowest;
  state.counters["slowest_station"] = static_cast<double>(slowest - best.begin());
}

// "Draw" on the range from bow to stern at every centimetre, over the
// picture as it stands (the first pass clears it).
void rangeEveryCentimetre(benchmark::State& state, StartUp startUp) {
  OpenScreen open(320, 0, 2, startUp);
  if (!open.xs) {
    state.SkipWithError("no cross-section screen");
    return;
  }
  open.xs->txtStart->setString("0");
  open.xs->txtStart_LostFocus();
  open.xs->txtStop->setString(std::to_string(open.ds.iLength));
  open.xs->txtStop_LostFocus();
  open.xs->txtSkip->setString("1");
  open.xs->txtSkip_LostFocus();
  for (auto _ : state) {
    open.xs->cmdRedraw_Click();
    benchmark::DoNotOptimize(open.xs->ss.rGirth);
  }
  state.counters["stations"] = open.ds.iLength + 1;
}

// A whole-hull button's work: the run drawn on the picture, then the screen
// it opens. Going back to the cross-section screen is not timed.
void wholeHullButton(benchmark::State& state, StartUp startUp,
                     void (sw::ui::frmCrossSec::*click)()) {
  OpenScreen open(320, 0, 2, startUp);
  for (auto _ : state) {
    if (!open.xs) {
      state.SkipWithError("no cross-section screen");
      return;
    }
    (open.xs->*click)();
    benchmark::DoNotOptimize(open.ds.rWetSurface);
    state.PauseTiming();
    open.reopen();
    state.ResumeTiming();
  }
  state.counters["stations"] = open.ds.iLeave - open.ds.iEnter + 1;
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

void BM_MovieFrameJumbo(benchmark::State& state) { moviePasses(state, swbench::StartUpJumboDesign); }
BENCHMARK(BM_MovieFrameJumbo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MovieFrameGenericEveryStation(benchmark::State& state) {
  moviePasses(state, sw::StartUpDesign);
}
BENCHMARK(BM_MovieFrameGenericEveryStation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RangeEveryCentimetreGeneric(benchmark::State& state) {
  rangeEveryCentimetre(state, sw::StartUpDesign);
}
BENCHMARK(BM_RangeEveryCentimetreGeneric)->Unit(benchmark::kMillisecond);

void BM_RangeEveryCentimetreJumbo(benchmark::State& state) {
  rangeEveryCentimetre(state, swbench::StartUpJumboDesign);
}
BENCHMARK(BM_RangeEveryCentimetreJumbo)->Unit(benchmark::kMillisecond);

void BM_WettedSurfaceButtonGeneric(benchmark::State& state) {
  wholeHullButton(state, sw::StartUpDesign, &sw::ui::frmCrossSec::cmdWetSur_Click);
}
BENCHMARK(BM_WettedSurfaceButtonGeneric)->Unit(benchmark::kMillisecond);

void BM_WettedSurfaceButtonJumbo(benchmark::State& state) {
  wholeHullButton(state, swbench::StartUpJumboDesign, &sw::ui::frmCrossSec::cmdWetSur_Click);
}
BENCHMARK(BM_WettedSurfaceButtonJumbo)->Unit(benchmark::kMillisecond);

void BM_DragButtonGeneric(benchmark::State& state) {
  wholeHullButton(state, sw::StartUpDesign, &sw::ui::frmCrossSec::cmdDrag_Click);
}
BENCHMARK(BM_DragButtonGeneric)->Unit(benchmark::kMillisecond);

void BM_DragButtonJumbo(benchmark::State& state) {
  wholeHullButton(state, swbench::StartUpJumboDesign, &sw::ui::frmCrossSec::cmdDrag_Click);
}
BENCHMARK(BM_DragButtonJumbo)->Unit(benchmark::kMillisecond);

}  // namespace
