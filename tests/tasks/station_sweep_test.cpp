// Seeded random and degenerate stations through every routine that builds a
// section from a station's numbers: the three screen solvers, the printer
// solver, the underwater offset at X, the topside and deck drawers and their
// height-at-offset evaluators. Every result must be finite, every call must
// end, and no call may show more than one message. A station that fails
// prints its seed; SW_STATION_SEED=<seed> replays that one station alone.
#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "model/colours.h"
#include "model/design_state.h"
#include "section/angle_solver.h"
#include "section/keel_solver.h"
#include "section/nokeel_solver.h"
#include "section/print_solver.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "section/underwater_offset.h"
#include "shapes/deck.h"
#include "shapes/families.h"
#include "shapes/side_bezier.h"
#include "shapes/side_hollow.h"
#include "shapes/sides.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

using namespace sw;

namespace {

constexpr int kStations = 100000;
constexpr int kShards = 20;
constexpr uint32_t kFirstSeed = 1;
// More primitives than any station draws (a polygon arc or a hatch sweep is
// a few hundred); a loop that runs away passes it at once.
constexpr size_t kMaxOps = 20000;

// One station's numbers, drawn from its seed.
struct Station {
  uint32_t seed;
  float d, W, A, k, B, K;             // depth, waterline width, area, keel width, limits
  float seamHt, seamWidth, peakHt;    // the topside and deck
  int16_t station, side, deck, mode;  // whole station, family codes, SectionMode

  std::string describe() const {
    std::ostringstream o;
    o.precision(9);
    o << "station seed " << seed << " (SW_STATION_SEED=" << seed << "): d " << d << " W " << W
      << " A " << A << " k " << k << " B " << B << " K " << K << " seamHt " << seamHt
      << " seamWidth " << seamWidth << " peakHt " << peakHt
      << " side " << side << " deck " << deck << " mode " << mode;
    return o.str();
  }
};

// Half of the values come from the edges (zeros, signs, tiny, huge), the
// rest from the range a design can reach.
float length(std::mt19937& rng, float typical) {
  static const float edges[] = {0,     -0.0f, -1,    1e-45f, 1e-30f, 1e-6f, 0.001f, 0.5f, 1,
                                2,     10,    99999, 1e6f,   1e8f,   9.9e8f, 1e15f,  1e20f,
                                1e30f, FLT_MAX,
                                -1e6f, -1e15f, -FLT_MAX};
  if (rng() % 2 == 0) return edges[rng() % (sizeof edges / sizeof *edges)];
  return std::uniform_real_distribution<float>(0, typical)(rng);
}
float angle(std::mt19937& rng) {
  static const float edges[] = {0,         -1,        1e-6f,      0.0099f, 0.01f,  0.0101f,
                                0.7853982f, 1.5607964f, 1.5707964f, 1.6f,    3.1416f, 100,
                                -FLT_MAX,   FLT_MAX};
  if (rng() % 2 == 0) return edges[rng() % (sizeof edges / sizeof *edges)];
  return std::uniform_real_distribution<float>(0, 1.6f)(rng);
}

Station draw(uint32_t seed) {
  std::mt19937 rng(seed);
  Station s{};
  s.seed = seed;
  s.d = length(rng, 40);
  s.W = length(rng, 80);
  s.A = length(rng, 1500);
  s.k = rng() % 3 == 0 ? 0 : length(rng, 30);
  s.B = angle(rng);
  s.K = angle(rng);
  s.seamHt = length(rng, 40);
  s.seamWidth = rng() % 5 == 0 ? s.W : length(rng, 90);  // equal widths now and then
  s.peakHt = length(rng, 50);
  if (rng() % 5 == 0) s.W = s.seamWidth = s.k;
  static const int16_t stations[] = {0, 1, 250, 499, 500, -1, 32767};
  s.station = stations[rng() % 7];
  s.side = static_cast<int16_t>(rng() % 4);
  s.deck = static_cast<int16_t>(rng() % 3);
  s.mode = static_cast<int16_t>(rng() % 4);
  return s;
}

bool finite(double v) { return std::isfinite(v); }

bool textFinite(const std::string& t) {
  std::string l;
  for (char c : t) l.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return l.find("nan") == std::string::npos && l.find("inf") == std::string::npos;
}

// A watchdog for calls that never end: it names the station being swept
// and stops the program, so the seed is known even without a result.
class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  void at(uint32_t seed) {
    seed_ = seed;
    ++ticks_;
  }

 private:
  void watch() {
    uint64_t seen = ticks_;
    int idle = 0;
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (ticks_ != seen) {
        seen = ticks_;
        idle = 0;
      } else if (++idle > 600) {  // one station for a minute: it never ends
        std::fprintf(stderr, "station seed %u does not end (SW_STATION_SEED=%u)\n",
                     static_cast<unsigned>(seed_.load()), static_cast<unsigned>(seed_.load()));
        std::abort();
      }
    }
  }
  std::atomic<bool> done_{false};
  std::atomic<uint32_t> seed_{0};
  std::atomic<uint64_t> ticks_{0};
  std::thread thread_;
};

class StationSweep : public ::testing::TestWithParam<int> {
 protected:
  // Every routine on one station; the first broken promise, or "".
  std::string sweep(const Station& s) {
    DesignState ds;
    swtest::ScriptedServices svc;
    StartUpDesign(ds);
    svc.install(ds);
    ds.rMinKeelWidth = s.k;
    ds.rMaxWaterAngle = s.B;
    ds.rMaxKeelAngle = s.K;
    ds.iSideShape = s.side;
    ds.iDeckShape = s.deck;

    StationSection ss;
    ss.rCenterX = 35;
    ss.rWaterlineY = 40;
    ss.rDepth = s.d;
    ss.rWatWid = s.W;
    ss.rArea = s.A;
    ss.rSeamHt = s.seamHt;
    ss.rSeamWidth = s.seamWidth;
    ss.rPeakHt = s.peakHt;
    SectionContext ctx;
    swtest::RecordingSurface screen;
    swtest::RecordingSurface page(true);
    SectionEnv onScreen{ds, ss, ctx, screen};
    SectionEnv onPage{ds, ss, ctx, page};

    std::string broken;
    auto check = [&](const char* what, const swtest::RecordingSurface& surf, double result) {
      if (!broken.empty()) return;
      if (svc.messages.shown.size() > 1) {
        broken = std::string(what) + " showed " + std::to_string(svc.messages.shown.size()) +
                 " messages, the first \"" + svc.messages.shown[0].text + "\"";
      } else if (!finite(result)) {
        broken = std::string(what) + " gave " + std::to_string(result);
      } else if (surf.ops.size() > kMaxOps) {
        broken = std::string(what) + " drew " + std::to_string(surf.ops.size()) + " primitives";
      } else {
        for (const swtest::DrawOp& op : surf.ops) {
          if (!finite(op.a) || !finite(op.b) || !finite(op.c) || !finite(op.d) ||
              !finite(op.start) || !finite(op.end)) {
            std::ostringstream o;
            o << what << " drew primitive " << op.kind << " at " << op.a << " " << op.b << " "
              << op.c << " " << op.d << " " << op.start << " " << op.end;
            broken = o.str();
            break;
          }
        }
        for (const std::string* t :
             {&ctx.lblWaterAng, &ctx.lblWetSurVal, &ctx.lblWhichBottom, &ctx.lblNumDraw})
          if (broken.empty() && !textFinite(*t)) broken = std::string(what) + " wrote \"" + *t + "\"";
      }
      svc.messages.shown.clear();
      screen.clear();
      page.clear();
    };
    auto solved = [&] { return finite(ss.rWaterAng) && finite(ss.rGirth) ? 0.0 : NAN; };

    {
      float d = s.d, W = s.W, A = s.A, k = s.k, B = s.B, K = s.K;
      int32_t colour = colour::kYellow;
      DrawBottomAngleProcedure(onScreen, d, W, A, k, B, K, colour, s.mode);
      check("DrawBottomAngleProcedure", screen, solved());
    }
    {
      float d = s.d, W = s.W, A = s.A;
      int32_t colour = colour::kYellow;
      DrawBottomWithKeel(onScreen, d, W, A, colour, s.mode);
      check("DrawBottomWithKeel", screen, solved());
    }
    {
      float d = s.d, W = s.W, A = s.A;
      int32_t colour = colour::kYellow;
      DrawBottomNoKeel(onScreen, d, W, A, colour, s.mode);
      check("DrawBottomNoKeel", screen, solved());
    }
    PrintBottomAngleProcedure(onPage, s.d, s.W, s.A, s.k, s.B, s.K);
    check("PrintBottomAngleProcedure", page, finite(ss.rWaterAng) ? 0.0 : NAN);

    const SideFamily* side = FindSideFamily(s.side);
    const DeckFamily* deck = FindDeckFamily(s.deck);
    // The topsides start from the water angle the screen solver left.
    ss.rPosition = s.station;
    DrawSides(onScreen, s.seamHt, s.seamWidth, s.W, colour::kYellow);
    check("DrawSides", screen, 0);
    PrintSides(onPage, s.seamHt, s.seamWidth, s.W, colour::kBlack);
    check("PrintSides", page, 0);
    DrawDeck(onScreen, s.seamHt, s.seamWidth, s.peakHt, colour::kYellow);
    check("DrawDeck", screen, 0);
    PrintDeck(onPage, s.seamHt, s.seamWidth, s.peakHt, s.station, colour::kBlack, s.station);
    check("PrintDeck", page, 0);

    // The offsets a table asks for: underwater from the centre line out to
    // the waterline, the topside from there to the seam, the deck across.
    const float hw = s.W / 2, hs = s.seamWidth / 2;
    for (float f : {0.0f, 0.5f, 1.0f}) {
      const float X = hw > 0 ? hw * f : 0;
      check("rrUnderWaterY_Value", screen,
            rrUnderWaterY_Value(ds, ss, s.d, s.W, s.A, s.k, s.B, s.K, X));
      if (side->heightAt && hs > hw && hw >= 0) {
        const float Xs = hw + (hs - hw) * f;
        check(side->name, screen, side->heightAt(ds, ss, s.seamHt, s.seamWidth, s.W, s.B, Xs));
      }
      if (deck->heightAt && hs > 0) {
        check(deck->name, screen,
              deck->heightAt(ds, s.seamHt, s.seamWidth, s.peakHt, s.station, hs * f));
      }
    }
    return broken.empty() ? broken : broken + "; " + s.describe();
  }
};

TEST_P(StationSweep, EveryResultFiniteAndEveryCallEnds) {
  Watchdog dog;
  if (const char* replay = std::getenv("SW_STATION_SEED")) {
    if (GetParam() != 0) GTEST_SKIP() << "replaying one seed in shard 0";
    const uint32_t seed = static_cast<uint32_t>(std::strtoul(replay, nullptr, 10));
    dog.at(seed);
    EXPECT_EQ(sweep(draw(seed)), "");
    return;
  }
  int failures = 0;
  const int per = kStations / kShards;
  for (int i = GetParam() * per; i < (GetParam() + 1) * per && failures < 5; ++i) {
    const uint32_t seed = kFirstSeed + static_cast<uint32_t>(i);
    dog.at(seed);
    const std::string broken = sweep(draw(seed));
    if (!broken.empty()) {
      ADD_FAILURE() << broken;
      ++failures;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, StationSweep, ::testing::Range(0, kShards));

// Lengths a design file may hold but single arithmetic cannot build a
// section from: nothing is drawn, the girth is 0 and its label "NA", the
// offsets are 0.
TEST(StationSweepEdges, LengthsBeyondASectionAreNotBuilt) {
  for (float huge : {1e15f, 1e20f, FLT_MAX, -1e15f}) {
    SCOPED_TRACE(huge);
    DesignState ds;
    swtest::ScriptedServices svc;
    StartUpDesign(ds);
    svc.install(ds);
    ds.rMinKeelWidth = 5;
    StationSection ss;
    ss.rCenterX = 35;
    ss.rWaterlineY = 40;
    ss.rDepth = 12;
    ss.rGirth = 99;
    SectionContext ctx;
    swtest::RecordingSurface surf;
    SectionEnv env{ds, ss, ctx, surf};
    float d = huge, W = 50, A = 400;
    int32_t colour = colour::kYellow;
    DrawBottomWithKeel(env, d, W, A, colour, smRange);
    EXPECT_TRUE(surf.ops.empty());
    EXPECT_EQ(ss.rGirth, 0);
    EXPECT_EQ(ctx.lblWetSurVal, "NA");
    EXPECT_EQ(ss.rWaterAng, ds.rEndWaterAngle);
    EXPECT_EQ(rrUnderWaterY_Value(ds, ss, huge, 50, 400, 5, 1, 1, 10), 0);

    ss.rDepth = 12;
    ss.rWaterAng = ss.rWaterAngSolved = 1.2f;
    for (int16_t side : {sideHollow, sideStraight, sideBezier, sideCircle}) {
      ds.iSideShape = side;
      surf.clear();
      DrawSides(env, 15, huge, 50, colour::kYellow);
      PrintSides(env, huge, 58, 50, colour::kBlack);
      EXPECT_TRUE(surf.ops.empty()) << side;
    }
    if (huge > 0) {
      EXPECT_EQ(rrSideBezierY_Value(ds, ss, 15, huge, 50, 0, 30), 0);
      EXPECT_EQ(rrSideHollowY_Value(ds, ss, 15, huge, 50, 0, 30), 0);
    }
    EXPECT_TRUE(svc.messages.shown.empty());
  }
}

}  // namespace
