#include "section/angle_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/design_state.h"
#include "model/numeric.h"
#include "section/classifiers.h"
#include "section/geometry.h"
#include "section/outline_measure.h"
#include "support/section_fixture.h"
#include "section/station_section.h"
#include "section/which_bottom.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace {

using sw::DesignState;
using sw::SectionEnv;
using swtest::DrawOp;
using namespace swtest::outline;
using swtest::deg;
using swtest::kHalfPi;
using swtest::kQuarterPi;

class AngleSolverTest : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(kCx, kWlY);
  }

  // Solves one station with copies of the limits; returns the case label
  // afterwards.
  void Solve(float d, float W, float A, float k, float B, float K,
             int16_t mode = sw::smRange, int32_t colour = sw::colour::kYellow) {
    ss.rDepth = d;
    surf.clear();
    sw::DrawBottomAngleProcedure(env, d, W, A, k, B, K, colour, mode);
    lastColour = colour;
  }

  SectionEnv env{ds, ss, ctx, surf};
  int32_t lastColour = 0;
};

// The case the solver ends with, and the limits in force for it.
struct Relaxed {
  int16_t code;
  float B, K;
};
Relaxed ClassifyAsSolver(DesignState& ds, float W, float d, float A, float k, float B,
                         float K) {
  if (K < 0.01f) K = kHalfPi;
  if (B < 0.01f) B = kHalfPi;
  float w = static_cast<float>((W - static_cast<double>(k)) / 2);
  int16_t code = sw::vWhichBottomConstrained(ds, W, d, A, k, B, K);
  if (code == sw::wbKeelAngleTooSmall) {
    K = sw::sng(std::atan(static_cast<double>(w) / d) + 0.001);
    code = sw::vWhichBottomConstrained(ds, W, d, A, k, B, K);
  }
  if (code == sw::wbWaterAngleTooSmall) {
    B = sw::sng(std::atan(static_cast<double>(d) / w) + 0.001);
    code = sw::vWhichBottomConstrained(ds, W, d, A, k, B, K);
  }
  return {code, B, K};
}

// Over a sweep of stations and limits: the drawn left half holds half the
// area, the girth is the drawn outline's length, the halves mirror each
// other, and the angles keep within the limits in force.
TEST_F(AngleSolverTest, SweepOfStationsKeepsAreaGirthMirrorAndLimits) {
  const float depths[] = {6, 15, 25};
  const float widths[] = {20, 45, 62};
  const float keels[] = {0, 4, 9};
  const std::pair<float, float> limits[] = {
      {kHalfPi, kHalfPi}, {deg(75), deg(80)}, {deg(60), deg(70)}, {deg(85), deg(55)},
      {deg(50), deg(88)}};
  std::set<int> codesSeen;
  for (float d : depths)
    for (float W : widths)
      for (float k : keels)
        for (auto [B, K] : limits) {
          const float w = (W - k) / 2;
          // Areas across the whole scale, plus the reference shapes of the
          // narrow bands (corner curve, diagonal curve, straight diagonal and
          // their full counterparts under these limits).
          std::vector<float> areas;
          for (int i = 0; i <= 46; ++i) areas.push_back(sw::sng(W * static_cast<double>(d) * i / 40.0));
          float Bc = B, Kc = K;
          sw::vWhichBottomConstrained(ds, W, d, k * d + w * d, k, Bc, Kc);
          const sw::QuadGeometry q = ds.quad;
          const float T = w * d / 2;
          for (float ref : {T - sw::rCornerCurveArea(w, d), T - sw::rDiagonalCurveArea(w, d), T,
                            q.rQuadDiagArea, q.rQuadRspArea, q.rQuadFullArea})
            if (ref > 0) areas.push_back(sw::sng(2.0 * ref + k * static_cast<double>(d)));
          for (float A : areas) {
            float w = (W - k) / 2;
            Relaxed rx = ClassifyAsSolver(ds, W, d, A, k, B, K);
            Solve(d, W, A, k, B, K);
            SCOPED_TRACE("d=" + std::to_string(d) + " W=" + std::to_string(W) +
                         " k=" + std::to_string(k) + " A=" + std::to_string(A) +
                         " B=" + std::to_string(B) + " K=" + std::to_string(K) +
                         " code=" + std::to_string(rx.code));
            codesSeen.insert(rx.code);
            ASSERT_TRUE(std::isfinite(ss.rGirth));
            ASSERT_GE(ss.rWaterAng, kQuarterPi);
            for (const DrawOp& op : surf.ops) {
              ASSERT_TRUE(std::isfinite(op.a) && std::isfinite(op.b) && std::isfinite(op.c) &&
                          std::isfinite(op.d) && std::isfinite(op.start) && std::isfinite(op.end));
              if (op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) {
                // Counter-clockwise and less than a half turn.
                EXPECT_GT(op.end, op.start);
                EXPECT_LT(op.end - op.start, 3.1416);
              }
            }
            bool flat = false;
            for (const DrawOp& op : surf.ops)
              if ((op.kind == DrawOp::Arc || op.kind == DrawOp::Polygon) && op.c > 1000) flat = true;
            if (flat || rx.code == sw::wbNoArea) continue;
            std::vector<Pt> path = LeftPath(surf, W, d);
            ASSERT_FALSE(path.empty()) << "the left half does not run from PW to the keel";
            EXPECT_NEAR(LeftArea(path), A / 2.0, 0.001 * A + 0.002);
            EXPECT_NEAR(ss.rGirth, 2 * PathLength(path), 1e-5 * ss.rGirth + 1e-4);
            EXPECT_TRUE(Mirrored(surf));
            if (rx.code >= 1 && rx.code <= 12) {
              EXPECT_GE(ss.rGirth, 2 * std::sqrt(w * w + d * d) + k - 0.002);
              EXPECT_LE(ss.rGirth, W + 2 * d + 0.002);
            }
            if (rx.code >= 6 && rx.code <= 12) {
              EXPECT_LE(ss.rWaterAng, rx.B + 1e-4);
              // The outline's own angles at the waterline point and the keel corner.
              double water = TangentAt(surf, {kCx - W / 2.0, kWlY});
              double keel = kHalfPi - TangentAt(surf, {kCx - k / 2.0, kWlY + d});
              ASSERT_GE(water, 0);
              EXPECT_NEAR(std::max(water, double(kQuarterPi)), ss.rWaterAng, 2e-4);
              EXPECT_LE(keel, rx.K + 2e-3);
            }
          }
        }
  for (int c = -2; c <= 13; ++c) {
    EXPECT_TRUE(codesSeen.count(c)) << "the sweep never reached code " << c;
  }
  for (const std::string& t : svc.messages.texts()) EXPECT_EQ(t, "Not converging properly");
}

TEST_F(AngleSolverTest, NoAreaDrawsNothingAndReportsEndWaterAngle) {
  for (float A : {0.0f, -5.0f}) {
    ss.rGirth = 77;
    Solve(20, 60, A, 0, deg(75), deg(80), sw::smCurrent);
    EXPECT_TRUE(surf.ops.empty());
    EXPECT_EQ(ss.rGirth, 0);
    EXPECT_EQ(ss.rWaterAng, ds.rEndWaterAngle);
    EXPECT_EQ(ctx.lblWhichBottom, "0 No underwater area");
    EXPECT_EQ(ctx.lblWetSurVal, "0");
  }
}

TEST_F(AngleSolverTest, LimitBelowOneHundredthBecomesNoLimitInTheCallersVariable) {
  ds.rMaxKeelAngle = 0;
  ds.rMaxWaterAngle = 0.005f;
  float d = 20, W = 60, A = 700, k = 0;
  int32_t colour = sw::colour::kYellow;
  ss.rDepth = d;
  sw::DrawBottomAngleProcedure(env, d, W, A, k, ds.rMaxWaterAngle, ds.rMaxKeelAngle, colour,
                               sw::smRange);
  EXPECT_EQ(ds.rMaxKeelAngle, kHalfPi);
  EXPECT_EQ(ds.rMaxWaterAngle, kHalfPi);
  // A limit of exactly 0.01 stays.
  ds.rMaxKeelAngle = 0.01f;
  sw::DrawBottomAngleProcedure(env, d, W, A, k, ds.rMaxWaterAngle, ds.rMaxKeelAngle, colour,
                               sw::smRange);
  EXPECT_EQ(ds.rMaxKeelAngle, 0.01f);
}

TEST_F(AngleSolverTest, KeelRelaxationDrawsMagentaAndRestoresTheLimits) {
  // W 60, d 20, keel limit 30 degrees, half area 50: the keel limit cannot be met.
  ctx.lblWhichBottom = "7";
  float B = deg(75), K = deg(30);
  const float K0 = K, B0 = B;
  float d = 20, W = 60, A = 100, k = 0;
  int32_t colour = sw::colour::kYellow;
  ss.rDepth = d;
  sw::DrawBottomAngleProcedure(env, d, W, A, k, B, K, colour, sw::smCurrent);
  EXPECT_EQ(K, K0);
  EXPECT_EQ(B, B0);
  EXPECT_EQ(colour, sw::colour::kYellow);
  Relaxed rx = ClassifyAsSolver(ds, W, d, A, k, B0, K0);
  EXPECT_GE(rx.code, 1);
  // -4 has no text: the caption stays, then the final case is appended.
  EXPECT_EQ(ctx.lblWhichBottom, "7 " + sw::WhichBottomDisplayText(rx.code, true));
  ASSERT_FALSE(surf.ops.empty());
  for (const DrawOp& op : surf.ops) EXPECT_EQ(op.colour, sw::colour::kMagenta);

  // The movie keeps the caller's colour.
  Solve(d, W, A, k, B0, K0, sw::smMovie, sw::colour::kGrey);
  ASSERT_FALSE(surf.ops.empty());
  for (const DrawOp& op : surf.ops) EXPECT_EQ(op.colour, sw::colour::kGrey);
  EXPECT_EQ(lastColour, sw::colour::kGrey);
}

TEST_F(AngleSolverTest, KeelThenWaterRelaxationRestoresBothLimitsAndAppendsTexts) {
  // A square half frame with both limits at 30 degrees: -4, then -5.
  ctx.lblWhichBottom = "X";
  float B = deg(30), K = deg(30);
  const float B0 = B, K0 = K;
  float d = 20, W = 40, A = 300, k = 0;
  int32_t colour = sw::colour::kYellow;
  ss.rDepth = d;
  sw::DrawBottomAngleProcedure(env, d, W, A, k, B, K, colour, sw::smCurrent);
  EXPECT_EQ(B, B0);
  EXPECT_EQ(K, K0);
  Relaxed rx = ClassifyAsSolver(ds, W, d, A, k, B0, K0);
  EXPECT_EQ(ctx.lblWhichBottom, "X -5 Water angle too small to reach depth " +
                                    sw::WhichBottomDisplayText(rx.code, true));
  EXPECT_NEAR(rx.B, std::atan(1.0) + 0.001, 1e-6);
  EXPECT_NEAR(rx.K, std::atan(1.0) + 0.001, 1e-6);
  EXPECT_TRUE(svc.messages.texts().empty());
}

TEST_F(AngleSolverTest, WaterRelaxationLabelInEveryMode) {
  // W 20, d 30, water limit 60 degrees, half area 70: -5.
  for (int16_t mode : {sw::smCurrent, sw::smRange, sw::smSolveOnly, sw::smMovie}) {
    ctx.lblWhichBottom = "old";
    Solve(30, 20, 140, 0, deg(60), kHalfPi, mode);
    Relaxed rx = ClassifyAsSolver(ds, 20, 30, 140, 0, deg(60), kHalfPi);
    std::string first = mode == sw::smCurrent ? "-5 Water angle too small to reach depth" : "old";
    EXPECT_EQ(ctx.lblWhichBottom, first + " " + sw::WhichBottomDisplayText(rx.code, true))
        << "mode " << mode;
  }
}

TEST_F(AngleSolverTest, PerfectQuadrangleWithoutLimitsIsTheRectangle) {
  Solve(20, 60, 1200, 6, kHalfPi, kHalfPi, sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "12 Perfect quadrangle");
  EXPECT_NEAR(ss.rGirth, 2 * 20 + 60, 1e-4);
  EXPECT_EQ(ss.rWaterAng, kHalfPi);
  EXPECT_EQ(ctx.lblWetSurVal, "100");
}

TEST_F(AngleSolverTest, TooMuchAreaIsRedExceptInTheMovie) {
  for (int16_t mode : {sw::smRange, sw::smCurrent, sw::smSolveOnly}) {
    Solve(10, 40, 600, 0, deg(75), deg(80), mode, sw::colour::kBlue);
    ASSERT_FALSE(surf.ops.empty());
    for (const DrawOp& op : surf.ops)
      if (op.colour != sw::colour::kGreen) { EXPECT_EQ(op.colour, sw::colour::kRed); }
  }
  Solve(10, 40, 600, 0, deg(75), deg(80), sw::smMovie, sw::colour::kGrey);
  for (const DrawOp& op : surf.ops) EXPECT_EQ(op.colour, sw::colour::kGrey);
  // The widened trapezoid: the water angle pi/2 and the area's own widening.
  EXPECT_EQ(ss.rWaterAng, kHalfPi);
  double e = 600.0 / 10 - 40;
  EXPECT_NEAR(ss.rGirth, 2 * (20 + e + std::sqrt(e * e + 100)), 1e-3);
}

TEST_F(AngleSolverTest, KeelLineColourByMode) {
  // Code 6 with a keel: the keel line is magenta, in the movie the caller's colour.
  const float d = 20, W = 50, k = 10, A = 20 * 20 + 200;
  Solve(d, W, A, k, kHalfPi, kHalfPi, sw::smRange, sw::colour::kWhite);
  ASSERT_EQ(surf.ops.size(), 3u);
  EXPECT_EQ(surf.ops.back().colour, sw::colour::kMagenta);
  EXPECT_DOUBLE_EQ(surf.ops.back().a, kCx - 5);
  EXPECT_DOUBLE_EQ(surf.ops.back().c, kCx + 5);
  Solve(d, W, A, k, kHalfPi, kHalfPi, sw::smMovie, sw::colour::kGrey);
  EXPECT_EQ(surf.ops.back().colour, sw::colour::kGrey);
}

// Cases whose outline leaves the waterline horizontally report pi/4.
TEST_F(AngleSolverTest, HorizontalWaterlineCasesReportTheFloorAngle) {
  struct Case {
    const char* name;
    float d, W, A, k;
  };
  const Case cases[] = {
      {"-2 keel area too large", 20, 60, 150, 10},
      {"-1 keel narrower than the waterline", 20, 60, 200, 10},
      {"1 fin", 20, 60, 60, 0},
      {"2 w>d", 20, 60, 2 * (300 - 214.16f), 0},
      {"3 w>d", 20, 60, 200, 0},
      {"4 w>d", 20, 60, 2 * (300 - 133.58f), 0},
  };
  for (const Case& c : cases) {
    Solve(c.d, c.W, c.A, c.k, kHalfPi, kHalfPi);
    EXPECT_EQ(ss.rWaterAng, kQuarterPi) << c.name;
    EXPECT_FALSE(surf.ops.empty()) << c.name;
  }
}

TEST_F(AngleSolverTest, KeelBoxes) {
  // -2: a box A/d wide, narrower than the keel, girth 2d + W.
  ctx.lblWhichBottom = "before";
  Solve(20, 60, 150, 10, deg(75), deg(80), sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "before") << "-2 has no text";
  EXPECT_NEAR(ss.rGirth, 100, 1e-4);
  ASSERT_EQ(surf.ops.size(), 5u);
  EXPECT_EQ(surf.ops[0].kind, DrawOp::Line);
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(surf.ops[i].kind, DrawOp::LineTo);
  EXPECT_DOUBLE_EQ(surf.ops[1].c, kCx - 3.75);
  EXPECT_EQ(surf.ops[2].colour, sw::colour::kMagenta);
  // -1 as wide as the waterline: the rectangle, water angle pi/2.
  Solve(20, 60, 1200, 60, deg(75), deg(80), sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "-1 Keel area matches underwater area");
  EXPECT_EQ(ss.rWaterAng, kHalfPi);
  EXPECT_NEAR(ss.rGirth, 100, 1e-4);
}

TEST_F(AngleSolverTest, FinWithoutKeelAndFilletBesideAKeel) {
  // Case 1 without a keel: waterline pieces, the fillet and its mirror, one fin, no keel line.
  Solve(20, 60, 60, 0, kHalfPi, kHalfPi, sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "1 Chord: small corner diagonal LESS");
  EXPECT_EQ(surf.count(DrawOp::Arc), 2);
  int lines = surf.count(DrawOp::Line) + surf.count(DrawOp::LineTo);
  EXPECT_EQ(lines, 3);
  for (const DrawOp& op : surf.ops) EXPECT_NE(op.colour, sw::colour::kMagenta);
  // A keel of 0.0005 still counts as none.
  Solve(20, 60, 60, 0.0005f, kHalfPi, kHalfPi);
  EXPECT_EQ(surf.count(DrawOp::Line) + surf.count(DrawOp::LineTo), 3);
  // With a keel: two keel sides and the keel line, the fillets k/2 out.
  Solve(20, 60, 60 + 40, 2, kHalfPi, kHalfPi);
  EXPECT_EQ(surf.count(DrawOp::Arc), 2);
  EXPECT_EQ(surf.count(DrawOp::Line) + surf.count(DrawOp::LineTo), 5);
  EXPECT_EQ(surf.ops.back().colour, sw::colour::kMagenta);
  double s = std::sqrt(30.0 / 0.2146018366025525);
  for (const DrawOp& op : surf.ops)
    if (op.kind == DrawOp::Arc) { EXPECT_NEAR(std::fabs(op.a - kCx), s + 1, 1e-3); }
}

TEST_F(AngleSolverTest, TrueDiagonalLargestCurveReportsTheDiagonalAngle) {
  // w = 1, d = 2: atan(2) = 1.1071487, not the arc's tangent.
  const float W = 2, d = 2;
  float T = 1;
  float C = sw::rDiagonalCurveArea(1, 2);
  Solve(d, W, 2 * (T - C), 0, kHalfPi, kHalfPi, sw::smCurrent);
  ASSERT_EQ(ctx.lblWhichBottom, "4 Chord: true diagonal, maximum curve LESS");
  EXPECT_NEAR(ss.rWaterAng, 1.1071487, 1e-6);
}

TEST_F(AngleSolverTest, LesserDiagonalOnADeepFrameEndsOnTheKeelSide) {
  // w = 10 < d = 30: the arc from the waterline point to a point of the side.
  const float d = 30, W = 20;
  Solve(d, W, 2 * 50, 0, kHalfPi, kHalfPi, sw::smCurrent);
  ASSERT_EQ(ctx.lblWhichBottom, "3 Chord: lesser diagonal LESS");
  ASSERT_EQ(surf.count(DrawOp::Arc), 2);
  bool side = false;
  for (const DrawOp& op : surf.ops)
    if ((op.kind == DrawOp::Line || op.kind == DrawOp::LineTo) && op.a == kCx && op.c == kCx)
      side = true;
  EXPECT_TRUE(side) << "the keel side runs up the centre line";
  std::vector<Pt> path = LeftPath(surf, W, d);
  ASSERT_FALSE(path.empty());
  EXPECT_NEAR(LeftArea(path), 50, 0.05);
}

// Polygon fallbacks: the two halves use different thresholds.
TEST_F(AngleSolverTest, FlatArcsFallBackToPolygonsByTheirOwnThresholds) {
  const float w = 30, d = 10, W = 60;
  const float c = std::sqrt(w * w + d * d);
  // Radius 100: between 2(d + w) = 80 and 2(d + W) = 140.
  const float h = std::asin(c / 200);
  const float seg = static_cast<float>(sw::vSegmentArea(c, h));
  Solve(d, W, 2 * (150 - seg), 0, kHalfPi, kHalfPi, sw::smCurrent);
  ASSERT_EQ(ctx.lblWhichBottom, "5 Chord: true diagonal LESS");
  ASSERT_EQ(surf.count(DrawOp::Polygon), 1);
  ASSERT_EQ(surf.count(DrawOp::Arc), 1);
  for (const DrawOp& op : surf.ops) {
    if (op.kind == DrawOp::Polygon) { EXPECT_LT(op.a, kCx) << "the left half is the polygon"; }
    if (op.kind == DrawOp::Arc) { EXPECT_GT(op.a, kCx); }
  }
  // Code 7 at radius 60: under 2(d + w) = 80 on the left, over 4d = 40 on the mirror.
  const float h7 = std::asin(c / 120);
  const float seg7 = static_cast<float>(sw::vSegmentArea(c, h7));
  Solve(d, W, 2 * (150 + seg7), 0, kHalfPi, kHalfPi, sw::smCurrent);
  ASSERT_EQ(ctx.lblWhichBottom, "7 Chord: true diagonal MORE");
  // Full arcs: the left one runs below pi*3/2, its mirror above.
  for (const DrawOp& op : surf.ops) {
    if (op.kind == DrawOp::Arc) { EXPECT_LT(op.end, 4.7124); }
    if (op.kind == DrawOp::Polygon) { EXPECT_GT(op.start, 4.7123); }
  }
  EXPECT_EQ(surf.count(DrawOp::Polygon), 1);
}

TEST_F(AngleSolverTest, StraightLinesOnlyForTheCurrentStationWhenTicked) {
  ss.rSeamWidth = 56;
  ss.rSeamHt = 15;
  ss.rPeakHt = 30;
  auto greens = [&] {
    int n = 0;
    for (const DrawOp& op : surf.ops) n += op.colour == sw::colour::kGreen;
    return n;
  };
  ds.iIncStrPos = 1;
  Solve(20, 50, 500, 0, deg(75), deg(80), sw::smCurrent);
  ASSERT_EQ(greens(), 7);
  EXPECT_EQ(surf.ops[0].kind, DrawOp::Line);
  EXPECT_DOUBLE_EQ(surf.ops[0].c, kCx);
  EXPECT_DOUBLE_EQ(surf.ops[0].d, kWlY + 20);
  EXPECT_EQ(surf.ops[1].kind, DrawOp::LineTo);
  EXPECT_DOUBLE_EQ(surf.ops[5].c, kCx);
  EXPECT_DOUBLE_EQ(surf.ops[5].d, kWlY - 30);
  Solve(20, 50, 500, 0, deg(75), deg(80), sw::smRange);
  EXPECT_EQ(greens(), 0);
  ds.iIncStrPos = 0;
  Solve(20, 50, 500, 0, deg(75), deg(80), sw::smCurrent);
  EXPECT_EQ(greens(), 0);
}

TEST_F(AngleSolverTest, LabelsOnlyInTheCurrentStation) {
  ctx.lblWhichBottom = "keep";
  ctx.lblWetSurVal = "keep";
  Solve(20, 50, 500, 0, deg(75), deg(80), sw::smSolveOnly);
  EXPECT_EQ(ctx.lblWhichBottom, "keep");
  EXPECT_EQ(ctx.lblWetSurVal, "keep");
  EXPECT_GT(ss.rGirth, 0);
  Solve(20, 50, 500, 0, deg(75), deg(80), sw::smCurrent);
  EXPECT_EQ(ctx.lblWetSurVal, sw::numText(sw::roundHalfUp(ss.rGirth, 3)));
}

// Degenerate stations: nothing drawn, the results of an empty section, no
// message, no NaN.
TEST_F(AngleSolverTest, DegenerateStationsDrawNothing) {
  struct Case {
    const char* name;
    float d, W, A, k, B, K;
  };
  const Case cases[] = {
      {"area at depth 0, keel limit", 0, 40, 100, 0, deg(75), deg(80)},
      {"area at depth 0, no limits", 0, 40, 100, 0, kHalfPi, kHalfPi},
      {"area above the keel", -2, 40, 100, 5, deg(75), deg(80)},
      {"keel as wide as the waterline, a sliver more", 10, 40, 400.5f, 40, kHalfPi, kHalfPi},
  };
  for (const Case& c : cases) {
    ss.rGirth = 5;
    ss.rWaterAng = 0.3f;
    Solve(c.d, c.W, c.A, c.k, c.B, c.K, sw::smCurrent);
    EXPECT_TRUE(surf.ops.empty()) << c.name;
    EXPECT_EQ(ss.rGirth, 0) << c.name;
    EXPECT_EQ(ss.rWaterAng, ds.rEndWaterAngle) << c.name;
  }
  EXPECT_TRUE(svc.messages.texts().empty());
  // A keel wider than the waterline: whatever is built stays finite.
  for (float A : {430.0f, 600.0f, 2000.0f}) {
    Solve(10, 40, A, 42, deg(75), deg(80));
    EXPECT_TRUE(std::isfinite(ss.rGirth));
    EXPECT_TRUE(std::isfinite(ss.rWaterAng));
    for (const DrawOp& op : surf.ops) EXPECT_TRUE(std::isfinite(op.a + op.b + op.c + op.d));
  }
}

TEST_F(AngleSolverTest, KeelAsWideAsTheWaterlineWithMoreAreaWidensDownwards) {
  // w = 0 and area beyond the keel rectangle: the trapezoid of code 13.
  Solve(10, 40, 600, 40, deg(75), deg(80), sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom.substr(0, 2), "-5");
  std::vector<Pt> path = LeftPath(surf, 40, 10);
  ASSERT_FALSE(path.empty());
  EXPECT_NEAR(LeftArea(path), 300, 1e-3);
  EXPECT_EQ(ss.rWaterAng, kHalfPi);
}

}  // namespace
