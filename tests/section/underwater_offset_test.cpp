#include "section/underwater_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "model/curves.h"
#include "model/design_state.h"
#include "model/numeric.h"
#include "section/classifiers.h"
#include "section/print_solver.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "section/drawn_outline.h"
#include "support/section_fixture.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace {

using sw::rrUnderWaterY_Value;
using sw::StationSection;
using swtest::RecordingSurface;

using swtest::deg;
using swtest::kHalfPi;
using swtest::kQuarterPi;

struct Station {
  const char* name;
  float d, W, A, k;
  double waterDeg, keelDeg;  // limits in degrees (90 = no limit)
  int code;                  // the case finally built
};

// One station per case and shape branch: no limits and no keel (keel leg
// longer), limits with the keel leg longer, limits with the water leg longer,
// and the two relaxations.
const Station kStations[] = {
    {"1 fin", 20, 60, 80, 0, 90, 90, 1},
    {"2 wide", 20, 60, 171.8f, 0, 90, 90, 2},
    {"3 wide", 20, 60, 250, 0, 90, 90, 3},
    {"4 wide", 20, 60, 333, 0, 90, 90, 4},
    {"5", 20, 60, 450, 0, 90, 90, 5},
    {"6", 20, 60, 600, 0, 90, 90, 6},
    {"7", 20, 60, 730, 0, 90, 90, 7},
    {"8", 20, 60, 867, 0, 90, 90, 8},
    {"9", 20, 60, 950, 0, 90, 90, 9},
    {"10", 20, 60, 1028.5f, 0, 90, 90, 10},
    {"11", 20, 60, 1100, 0, 90, 90, 11},
    {"12 rectangle", 20, 60, 1200, 0, 90, 90, 12},
    {"13 trapezoid", 20, 60, 1400, 0, 90, 90, 13},
    {"-2 keel", 20, 60, 60, 6, 75, 80, -2},
    {"-1 keel", 20, 60, 120.05f, 6, 75, 80, -1},
    {"1 keel", 20, 60, 200, 6, 75, 80, 1},
    {"2 keel wide", 20, 60, 291.9f, 6, 75, 80, 2},
    {"3 keel wide", 20, 60, 350, 6, 75, 80, 3},
    {"4 keel wide", 20, 60, 406.6f, 6, 75, 80, 4},
    {"5 keel", 20, 60, 530, 6, 75, 80, 5},
    {"6 keel", 20, 60, 660.2f, 6, 75, 80, 6},
    {"7 keel", 20, 60, 750, 6, 75, 80, 7},
    {"8 keel leg", 20, 60, 839.5f, 6, 75, 80, 8},
    {"9 keel leg", 20, 60, 875, 6, 75, 80, 9},
    {"10 keel leg", 20, 60, 912, 6, 75, 80, 10},
    {"11 keel leg", 20, 60, 960, 6, 75, 80, 11},
    {"12 keel leg", 20, 60, 1006.4f, 6, 75, 80, 12},
    {"13 keel leg", 20, 60, 1050, 6, 75, 80, 13},
    {"1 deep", 30, 40, 200, 4, 70, 75, 1},
    {"2 deep", 30, 40, 259.2f, 4, 70, 75, 2},
    {"3 deep", 30, 40, 340, 4, 70, 75, 3},
    {"4 deep", 30, 40, 430.6f, 4, 70, 75, 4},
    {"5 deep", 30, 40, 550, 4, 70, 75, 5},
    {"7 deep", 30, 40, 700, 4, 70, 75, 7},
    {"8 water leg", 30, 40, 738.7f, 4, 70, 75, 8},
    {"9 water leg", 30, 40, 790, 4, 70, 75, 9},
    {"10 water leg", 30, 40, 838, 4, 70, 75, 10},
    {"11 water leg", 30, 40, 848, 4, 70, 75, 11},
    {"12 water leg", 30, 40, 857.7f, 4, 70, 75, 12},
    {"13 water leg", 30, 40, 880, 4, 70, 75, 13},
    {"13 deep trapezoid", 30, 40, 1300, 4, 70, 75, 13},
    {"keel limit relaxed", 20, 60, 100, 0, 90, 30, 1},
    {"water limit relaxed", 30, 20, 140, 0, 60, 90, 3},
};

class UnderwaterOffset : public swtest::DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    ss.rCenterX = 50;
    ss.rWaterlineY = 30;
  }
  float At(const Station& s, float X, StationSection& rec) {
    return rrUnderWaterY_Value(ds, rec, s.d, s.W, s.A, s.k, deg(s.waterDeg), deg(s.keelDeg), X);
  }
  float At(const Station& s, float X) { return At(s, X, ss); }
  int CodeOf(const Station& s) {
    float B = deg(s.waterDeg), K = deg(s.keelDeg);
    bool noDepth = false;
    return sw::ClassifyWithSilentRelaxation(ds, s.d, s.W, s.A, s.k, B, K, noDepth);
  }

  StationSection ss;
};

// Every offset lies on the outline the printer solver draws for the same
// station, the offsets hold the required area, the frame does not matter and
// the water angle left behind is the printer solver's.
TEST_F(UnderwaterOffset, OffsetsLieOnThePrintedOutlineAndHoldTheArea) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(CodeOf(s), s.code);

    RecordingSurface page(true);
    sw::SectionContext ctx;
    StationSection printed = ss;
    sw::SectionEnv env{ds, printed, ctx, page};
    sw::PrintBottomAngleProcedure(env, s.d, s.W, s.A, s.k, deg(s.waterDeg), deg(s.keelDeg));
    ASSERT_FALSE(page.ops.empty());

    StationSection elsewhere;
    elsewhere.rCenterX = 310;
    elsewhere.rWaterlineY = 7;

    const int n = 1000;
    const double half = s.W / 2.0;
    // Code 3 with d < w searches its arc only to within 0.01 of X, and its
    // chord end ten times closer than the drawing does.
    const double w = (s.W - s.k) / 2;
    const double tol = s.code == 3 && s.d < w ? 0.02 : 0.01;
    for (int i = 0; i <= n; ++i) {
      const float X = static_cast<float>(half * i / n);
      const float y = At(s, X);
      const double dist = swtest::DistanceToDrawing(page, {ss.rCenterX - X, ss.rWaterlineY - y});
      ASSERT_LE(dist, tol) << "X=" << X << " y=" << y;
      // Another frame gives a point of the same outline.
      const float there = At(s, X, elsewhere);
      ASSERT_LE(swtest::DistanceToDrawing(page, {ss.rCenterX - X, ss.rWaterlineY - there}), tol)
          << "X=" << X << " elsewhere y=" << there;
    }
    // 2 * integral of the depth over the half width, by the trapezoid rule.
    double integral = 0;
    float last = At(s, 0);
    for (int i = 1; i <= n; ++i) {
      const float y = At(s, static_cast<float>(half * i / n));
      integral += (-last - y) / 2 * (half / n);
      last = y;
    }
    // The trapezoid of 13 widens beyond the half width: within it the
    // section is the full W x d rectangle.
    const bool trapezoid = s.code == 13 && (s.A - s.k * s.d) / 2 > (s.W - s.k) / 2 * s.d;
    const double expected = trapezoid ? s.W * s.d : s.A;
    // The rule misses up to one step's worth of a jump from -d to 0.
    const double jump = 2 * s.d * half / n;
    EXPECT_NEAR(2 * integral, expected, 0.002 * expected + jump) << "area";

    EXPECT_FLOAT_EQ(ss.rWaterAngSolved, printed.rWaterAngSolved);
    EXPECT_FLOAT_EQ(ss.rWaterAng, printed.rWaterAng);
    EXPECT_FLOAT_EQ(elsewhere.rWaterAngSolved, printed.rWaterAngSolved);
  }
  EXPECT_TRUE(svc.messages.texts().empty());
  EXPECT_EQ(svc.beep.count, 0);
}

// The last two stations of the table are the relaxed ones.
TEST_F(UnderwaterOffset, RelaxationStationsStartAsLimitsTooSmall) {
  const size_t n = std::size(kStations);
  const Station& keel = kStations[n - 2];
  const Station& water = kStations[n - 1];
  float B = deg(keel.waterDeg), K = deg(keel.keelDeg);
  EXPECT_EQ(sw::vWhichBottomConstrained(ds, keel.W, keel.d, keel.A, keel.k, B, K),
            sw::wbKeelAngleTooSmall);
  B = deg(water.waterDeg);
  K = deg(water.keelDeg);
  EXPECT_EQ(sw::vWhichBottomConstrained(ds, water.W, water.d, water.A, water.k, B, K),
            sw::wbWaterAngleTooSmall);
}

// The ends of the half width: the keel bottom (or the top of the fin) at the
// centre line and the waterline point at W/2.
TEST_F(UnderwaterOffset, CentreLineAndWaterlinePoint) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    const float centre = At(s, 0);
    const float edge = At(s, s.W / 2);
    if (s.code == 1 && s.k == 0) {
      // The fin: its top is at -s with s the fillet radius, s²(1 - pi/4) = A/2.
      const double fillet = std::sqrt(s.A / 2 / 0.2146018366025525);
      EXPECT_NEAR(centre, -fillet, 1e-3);
    } else {
      EXPECT_FLOAT_EQ(centre, -s.d);
    }
    EXPECT_FLOAT_EQ(edge, 0.0f);
  }
}

TEST_F(UnderwaterOffset, ExamplesOfTheStraightDiagonalAndTheQuadrangle) {
  // Code 6, W = 40, k = 0, d = 10: halfway along the diagonal.
  EXPECT_NEAR(rrUnderWaterY_Value(ds, ss, 10, 40, 200, 0, kHalfPi, kHalfPi, 10), -5, 1e-4);
  EXPECT_FLOAT_EQ(ss.rWaterAngSolved, static_cast<float>(std::atan(0.5)) < kQuarterPi
                                          ? kQuarterPi
                                          : static_cast<float>(std::atan(0.5)));

  // Code 12 with both limits at pi/2: the rectangle.
  for (float X : {0.0f, 5.0f, 19.9f, 19.998f}) {
    EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 10, 40, 400, 0, kHalfPi, kHalfPi, X), -10) << X;
  }
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 10, 40, 400, 0, kHalfPi, kHalfPi, 19.9995f), 0);
  EXPECT_FLOAT_EQ(ss.rWaterAngSolved, kHalfPi);

  // Limits whose lines cross at (2, 3) in the quadrangle frame: the water
  // line from (0, 10) and the keel line from (20, 0). The quadrangle's area
  // is 2 (200 - 30 - 10) = 320; at X = 19 the height is on the piece rising
  // from the crossing (offset 18, height -7) to the waterline point.
  const float B = static_cast<float>(std::atan(7.0 / 2.0));
  const float K = static_cast<float>(std::atan(18.0 / 3.0));
  EXPECT_NEAR(rrUnderWaterY_Value(ds, ss, 10, 40, 320, 0, B, K, 19), -3.5, 2e-3);
  EXPECT_NEAR(ds.quad.rQuadCrossX, 2, 1e-4);
  EXPECT_NEAR(ds.quad.rQuadCrossY, 3, 1e-4);
  EXPECT_NEAR(rrUnderWaterY_Value(ds, ss, 10, 40, 320, 0, B, K, 18), -7, 2e-3);
  EXPECT_NEAR(rrUnderWaterY_Value(ds, ss, 10, 40, 320, 0, B, K, 9), -10 + 3.0 * 9 / 18, 2e-3);
  EXPECT_FLOAT_EQ(ss.rWaterAngSolved, B);
  EXPECT_TRUE(svc.messages.texts().empty());
}

// An offset outside 0..W/2: the message, the preset of a near end, and the
// water angles left as they were.
TEST_F(UnderwaterOffset, BadOffsetIsRefused) {
  struct Case {
    float X;
    float expected;
  } cases[] = {{20.0005f, 0}, {21, sw::kNoOffsetValue}, {-0.0005f, -10}, {-1, sw::kNoOffsetValue},
               {std::nanf(""), sw::kNoOffsetValue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X);
    svc.messages.shown.clear();
    ss.rWaterAng = 0.3f;
    ss.rWaterAngSolved = 0.2f;
    EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 10, 40, 200, 0, kHalfPi, kHalfPi, c.X), c.expected);
    EXPECT_EQ(svc.messages.texts(),
              std::vector<std::string>{"Bad value passed to rrUnderWaterY_Value"});
    EXPECT_FLOAT_EQ(ss.rWaterAng, 0.3f);
    EXPECT_FLOAT_EQ(ss.rWaterAngSolved, 0.2f);
  }
}

// The keel box that matches the area is the keel bottom out to the keel
// edge and the waterline beyond it, as drawn; a keel as wide as the
// waterline is the bottom everywhere.
TEST_F(UnderwaterOffset, KeelBoxFollowsTheDrawing) {
  // k = 6, d = 20: the keel rectangle holds 120 of 120.05.
  const float B = deg(75), K = deg(80);
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 120.05f, 6, B, K, 2.9f), -20);
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 120.05f, 6, B, K, 3.5f), 0);
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 120.05f, 6, B, K, 30), 0);
  EXPECT_FLOAT_EQ(ss.rWaterAngSolved, kQuarterPi);  // 0, raised to the floor

  for (float X : {0.0f, 10.0f, 30.0f}) {
    EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 1200.5f, 60, B, K, X), -20) << X;
  }
  EXPECT_FLOAT_EQ(ss.rWaterAngSolved, kHalfPi);

  // A keel rectangle larger than the area: the box of width A/d.
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 60, 6, B, K, 1.5f), -20);
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 60, 6, B, K, 1.6f), 0);
}

// No area: a keel above the water is at its height -d; a keel below the
// water without area has nothing but the waterline drawn, so 0.
TEST_F(UnderwaterOffset, NoArea) {
  ss.rWaterAng = 0;
  for (float X : {0.0f, 3.0f, 10.0f}) {
    EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, -2.5f, 20, 0, 0, kHalfPi, kHalfPi, X), 2.5f);
    EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 4, 20, 0, 0, kHalfPi, kHalfPi, X), 0);
  }
  EXPECT_FLOAT_EQ(ss.rWaterAngSolved, ds.rEndWaterAngle);
}

// A positive area at a depth of 0 or less has no section: no hang, no NaN,
// the keel height and the water angle of an empty section.
TEST_F(UnderwaterOffset, AreaWithoutDepth) {
  for (float d : {0.0f, -1.0f}) {
    for (float K : {kHalfPi, deg(70)}) {
      for (float X : {0.0f, 5.0f, 10.0f}) {
        const float y = rrUnderWaterY_Value(ds, ss, d, 20, 50, 0, deg(80), K, X);
        EXPECT_FLOAT_EQ(y, -d) << d << " " << X;
      }
      EXPECT_FLOAT_EQ(ss.rWaterAngSolved, ds.rEndWaterAngle);
    }
  }
  // A keel wider than the waterline: nothing outside it.
  const float y = rrUnderWaterY_Value(ds, ss, 10, 20, 300, 24, deg(80), deg(80), 5);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_TRUE(std::isfinite(ss.rWaterAngSolved));
}

// The limits are the function's own copies: a limit below 0.01 is no limit
// and the caller's variables never change.
TEST_F(UnderwaterOffset, ZeroLimitIsNoLimit) {
  const float none = rrUnderWaterY_Value(ds, ss, 20, 60, 950, 0, kHalfPi, kHalfPi, 20);
  float B = 0, K = 0.005f;
  EXPECT_FLOAT_EQ(rrUnderWaterY_Value(ds, ss, 20, 60, 950, 0, B, K, 20), none);
  EXPECT_FLOAT_EQ(B, 0);
  EXPECT_FLOAT_EQ(K, 0.005f);
}

// A very flat arc: the bounded searches end, and the point is on the arc.
TEST_F(UnderwaterOffset, VeryFlatArcsEnd) {
  // Codes 5 and 7 with an area just off the straight diagonal.
  for (float A : {598.0f, 601.7f}) {
    SCOPED_TRACE(A);
    RecordingSurface page(true);
    sw::SectionContext ctx;
    StationSection printed = ss;
    sw::SectionEnv env{ds, printed, ctx, page};
    sw::PrintBottomAngleProcedure(env, 20, 60, A, 0, kHalfPi, kHalfPi);
    for (float X : {1.0f, 7.3f, 15.0f, 22.2f, 29.0f}) {
      const float y = rrUnderWaterY_Value(ds, ss, 20, 60, A, 0, kHalfPi, kHalfPi, X);
      EXPECT_LE(swtest::DistanceToDrawing(page, {ss.rCenterX - X, ss.rWaterlineY - y}), 0.01) << X;
    }
  }
}

// Code 3 with d < w searches its arc in at most 20 halvings. On a section a
// micron deep the arc's radius is so large that single-precision angles
// cannot bring the point within 0.1 of X: then the system beeps once for
// that call, and the height of the last point is still the answer.
TEST_F(UnderwaterOffset, MissedArcSearchBeepsOncePerCall) {
  const float d = 0.0001f, W = 60, A = 0.0018f;
  ASSERT_EQ(sw::iWhichBottom(W, d, A, 0), sw::wbLesserDiagLess);
  int beeping = 0;
  for (int i = 1; i < 30; ++i) {
    SCOPED_TRACE(i);
    const int before = svc.beep.count;
    const float y = rrUnderWaterY_Value(ds, ss, d, W, A, 0, kHalfPi, kHalfPi, static_cast<float>(i));
    const int beeps = svc.beep.count - before;
    EXPECT_LE(beeps, 1);
    beeping += beeps;
    EXPECT_TRUE(y >= -d && y <= 0) << y;
  }
  EXPECT_GT(beeping, 0);
  EXPECT_TRUE(svc.messages.texts().empty());

  // The same shape at a sensible size: every search meets its tolerance.
  svc.beep.count = 0;
  for (int i = 1; i < 30; ++i) {
    rrUnderWaterY_Value(ds, ss, 20, W, 18000 * A, 0, kHalfPi, kHalfPi, static_cast<float>(i));
  }
  EXPECT_EQ(svc.beep.count, 0);
}

// A whole-hull table of the Generic design, with and without limits and a
// keel: every height lies between the keel and the waterline, nothing is
// reported, nothing beeps.
TEST_F(UnderwaterOffset, GenericHullTable) {
  struct Setting {
    float k;
    double waterDeg, keelDeg;
  } settings[] = {{0, 90, 90}, {5, 75, 80}, {0, 60, 60}};
  for (const Setting& set : settings) {
    for (int p = ds.iEnter; p <= ds.iLeave; p += 3) {
      const float pos = static_cast<float>(p);
      const float W = 2 * sw::rWaterlineHalfWidthAtPoint(ds, pos);
      const float d = sw::rDepthAtPoint(ds, pos);
      const float A = sw::rAreaAtPoint(ds, pos);
      for (int i = 0; i <= 30; ++i) {
        const float X = static_cast<float>(W / 2.0 * i / 30);
        const float y = rrUnderWaterY_Value(ds, ss, d, W, A, set.k, deg(set.waterDeg),
                                            deg(set.keelDeg), X);
        ASSERT_TRUE(y >= std::min(-d, 0.0f) - 1e-4 && y <= std::max(-d, 0.0f) + 1e-4)
            << "station " << p << " X=" << X << " y=" << y;
      }
      ASSERT_TRUE(ss.rWaterAngSolved >= kQuarterPi && ss.rWaterAngSolved <= kHalfPi + 1e-3)
          << "station " << p;
    }
  }
  EXPECT_TRUE(svc.messages.texts().empty());
  EXPECT_EQ(svc.beep.count, 0);
}

// A station built once answers every offset of a row exactly as a call per
// offset does: the same heights to the bit, the same messages and beeps in
// the same order, the same water angles and quadrangle left behind. Swept
// over depths, widths, keels, limits and areas across every case, with the
// micron-deep station whose arc search beeps, a station without depth, one
// without area, and an offset past the waterline point that is refused.
TEST_F(UnderwaterOffset, StationBuiltOnceAnswersAsACallPerOffset) {
  struct Row {
    float d, W, A, k, B, K;
  };
  std::vector<Row> rows;
  for (const Station& s : kStations)
    rows.push_back({s.d, s.W, s.A, s.k, deg(s.waterDeg), deg(s.keelDeg)});
  rows.push_back({0.0001f, 60, 0.0018f, 0, kHalfPi, kHalfPi});
  rows.push_back({0, 60, 100, 0, kHalfPi, kHalfPi});
  rows.push_back({20, 60, 0, 0, kHalfPi, kHalfPi});
  const std::pair<float, float> limits[] = {
      {kHalfPi, kHalfPi}, {deg(75), deg(80)}, {deg(60), deg(70)}, {deg(85), deg(55)},
      {deg(50), deg(88)}};
  for (float d : {6.0f, 25.0f})
    for (float W : {20.0f, 62.0f})
      for (float k : {0.0f, 4.0f})
        for (auto [B, K] : limits)
          for (int i = 0; i <= 46; ++i)
            rows.push_back({d, W, sw::sng(W * static_cast<double>(d) * i / 40.0), k, B, K});

  int messages = 0, beeps = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("d=" + std::to_string(r.d) + " W=" + std::to_string(r.W) +
                 " A=" + std::to_string(r.A) + " k=" + std::to_string(r.k) +
                 " B=" + std::to_string(r.B) + " K=" + std::to_string(r.K));
    // Offsets as a table row steps them, one past the waterline point.
    std::vector<float> xs;
    for (float X = 0; X <= r.W / 2 + 0.25f; X = sw::sng(static_cast<double>(X) + 0.25)) xs.push_back(X);

    StationSection perCall = ss;
    svc.messages.shown.clear();
    svc.beep.count = 0;
    std::vector<float> expected;
    for (float X : xs) expected.push_back(rrUnderWaterY_Value(ds, perCall, r.d, r.W, r.A, r.k, r.B, r.K, X));
    const std::vector<std::string> expectedTexts = svc.messages.texts();
    const int expectedBeeps = svc.beep.count;
    const sw::QuadGeometry expectedQuad = ds.quad;

    StationSection once = ss;
    svc.messages.shown.clear();
    svc.beep.count = 0;
    sw::UnderwaterOffsets station(ds, once, r.d, r.W, r.A, r.k, r.B, r.K);
    for (size_t i = 0; i < xs.size(); ++i) {
      const float y = station.at(xs[i]);
      ASSERT_EQ(std::memcmp(&y, &expected[i], sizeof y), 0)
          << "X=" << xs[i] << " " << y << " for " << expected[i];
    }
    EXPECT_EQ(svc.messages.texts(), expectedTexts);
    EXPECT_EQ(svc.beep.count, expectedBeeps);
    EXPECT_TRUE(ds.quad == expectedQuad);
    EXPECT_EQ(std::memcmp(&once.rWaterAng, &perCall.rWaterAng, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&once.rWaterAngSolved, &perCall.rWaterAngSolved, sizeof(float)), 0);
    messages += static_cast<int>(expectedTexts.size());
    beeps += expectedBeeps;
  }
  // The sweep reaches the refusal's message and the search's beeps.
  EXPECT_GT(messages, 0);
  EXPECT_GT(beeps, 0);
}

// Under the designer's one message per command a station built once shows
// its construction's message as a call per offset does: once, not at every
// offset of the row. (A water angle limit of 0 makes the construction of
// this station report "rIsoSide passed a nonsense request...".)
TEST_F(UnderwaterOffset, StationBuiltOnceShowsAConstructionsMessageOncePerCommand) {
  sw::CommandMessages command;
  ds.services.command = &command;
  const float d = 20, W = 4, A = 78.6f, k = 0, B = 0, K = 3;
  std::vector<float> xs;
  for (float X = 0; X <= W / 2; X = sw::sng(static_cast<double>(X) + 0.25)) xs.push_back(X);

  command.newCommand();
  svc.messages.shown.clear();
  StationSection perCall = ss;
  for (float X : xs) rrUnderWaterY_Value(ds, perCall, d, W, A, k, B, K, X);
  const std::vector<std::string> expected = svc.messages.texts();
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_EQ(expected[0].rfind("rIsoSide passed a nonsense request", 0), 0u) << expected[0];

  command.newCommand();
  svc.messages.shown.clear();
  StationSection once = ss;
  sw::UnderwaterOffsets station(ds, once, d, W, A, k, B, K);
  for (float X : xs) station.at(X);
  EXPECT_EQ(svc.messages.texts(), expected);

  // A later row of the same command shows it no more.
  svc.messages.shown.clear();
  sw::UnderwaterOffsets again(ds, once, d, W, A, k, B, K);
  for (float X : xs) again.at(X);
  EXPECT_TRUE(svc.messages.texts().empty());
  ds.services.command = nullptr;
}

}  // namespace
