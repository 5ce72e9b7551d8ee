#include "section/keel_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/design_state.h"
#include "section/classifiers.h"
#include "section/drawn_outline.h"
#include "support/section_fixture.h"
#include "section/geometry.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "support/recording_surface.h"
#include "support/scripted_services.h"

namespace {

using sw::SectionEnv;
using swtest::DrawOp;
using swtest::RecordingSurface;
namespace colour = sw::colour;

using swtest::kHalfPi;
constexpr double kCx = 60, kWlY = 30;

class KeelSolver : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(kCx, kWlY);
    ss.rSeamWidth = 70;
    ss.rSeamHt = 15;
    ss.rPeakHt = 25;
  }
  void Solve(float d, float W, float A, int16_t mode = sw::smRange, int32_t colour = 0xFFFFFF) {
    surf.clear();
    ss.rDepth = d;
    SectionEnv env{ds, ss, ctx, surf};
    int32_t c = colour;
    sw::DrawBottomWithKeel(env, d, W, A, c, mode);
    EXPECT_EQ(c, colour) << "the colour variable is never written";
  }
  std::vector<DrawOp> OfColour(int32_t c) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : surf.ops) {
      if (op.colour == c) out.push_back(op);
    }
    return out;
  }
};

// A minimum keel wider than A/d: the keel holds the whole area, code 0,
// and the keel box of width A/d is drawn.
TEST_F(KeelSolver, KeelHoldingTheWholeAreaIsTheKeelBox) {
  ds.rMinKeelWidth = 10;
  Solve(20, 60, 100, sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "0 No underwater area");
  EXPECT_FLOAT_EQ(ss.rGirth, 2 * 20 + 60);
  EXPECT_FLOAT_EQ(ss.rWaterAng, 0);
  const auto keel = OfColour(colour::kMagenta);
  ASSERT_EQ(keel.size(), 1u);
  EXPECT_NEAR(keel[0].a, kCx - 2.5, 1e-4);
  EXPECT_NEAR(keel[0].c, kCx + 2.5, 1e-4);
  EXPECT_NEAR(keel[0].b, kWlY + 20, 1e-4);
  EXPECT_NEAR(swtest::SectionArea(surf, kWlY, kCx, 30, kCx - 30, kCx + 30), 100, 0.5);
  EXPECT_EQ(ctx.lblWetSurVal, "100");
}

// A minimum keel at least as wide as the waterline: k = W, w = 0, and more
// area than W x d is the trapezoid widening downwards, in the caller's colour.
TEST_F(KeelSolver, KeelAsWideAsTheWaterlineAndTooMuchArea) {
  ds.rMinKeelWidth = 70;
  Solve(20, 60, 1400, sw::smCurrent, colour::kYellow);
  EXPECT_EQ(ctx.lblWhichBottom, "13 Area too large");
  const double e = 1400.0 / 20 - 60;
  EXPECT_NEAR(ss.rGirth, 2 * (30 + e + std::sqrt(e * e + 400)), 1e-3);
  EXPECT_FLOAT_EQ(ss.rWaterAng, kHalfPi);
  for (const DrawOp& op : surf.ops) EXPECT_EQ(op.colour, colour::kYellow);
  EXPECT_NEAR(swtest::SectionArea(surf, kWlY, kCx, 30, kCx - 45, kCx + 45), 1400, 1);
}

TEST_F(KeelSolver, NoAreaDrawsNothing) {
  ds.rMinKeelWidth = 6;
  for (float A : {0.0f, -5.0f}) {
    ctx.lblWhichBottom = "x";
    Solve(20, 60, A, sw::smCurrent);
    EXPECT_TRUE(surf.ops.empty());
    EXPECT_FLOAT_EQ(ss.rGirth, 0);
    EXPECT_FLOAT_EQ(ss.rWaterAng, ds.rEndWaterAngle);
    EXPECT_EQ(ctx.lblWhichBottom, "0 No underwater area");
    EXPECT_EQ(ctx.lblWetSurVal, "0");
  }
  // The keel above the water: the label says so whatever the code; a
  // positive area there draws nothing and stops nothing.
  Solve(-1, 60, 50, sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "0 No underwater area");
  EXPECT_TRUE(surf.ops.empty());
  EXPECT_FLOAT_EQ(ss.rGirth, 0);
  EXPECT_TRUE(std::isfinite(ss.rWaterAng));
  Solve(0, 60, 50, sw::smRange);
  EXPECT_TRUE(surf.ops.empty());
}

// Results of the reference shapes, with no floor under the water angle.
TEST_F(KeelSolver, ReferenceShapes) {
  ds.rMinKeelWidth = 6;  // w = 27, d = 20
  struct Case {
    float A;
    const char* label;
    double girth;  // < 0: not checked
    double angle;
  } cases[] = {
      {1200, "12 Perfect rectangle", 100, kHalfPi},
      {660, "6 Straight true diagonal =", 2 * std::hypot(27.0, 20.0) + 6, std::atan(20.0 / 27)},
      {200, "1 Chord: small corner diagonal LESS", -1, 0},
      {120 + 2 * (270 - sw::rCornerCurveArea(27, 20)), "2 Chord: maximum corner diagonal LESS",
       -1, 0},
      {350, "3 Chord: lesser diagonal LESS", -1, 0},
      {120 + 2 * (270 - sw::rDiagonalCurveArea(27, 20)),
       "4 Chord: true diagonal, maximum curve LESS", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Solve(20, 60, c.A, sw::smCurrent);
    EXPECT_EQ(ctx.lblWhichBottom, c.label);
    if (c.girth >= 0) EXPECT_NEAR(ss.rGirth, c.girth, 1e-3);
    EXPECT_NEAR(ss.rWaterAng, c.angle, 1e-6);
  }
}

// Code 10 with w > d: the bottom line starts where the quarter circle ends.
TEST_F(KeelSolver, RoundedBilgeIsClosed) {
  ds.rMinKeelWidth = 6;
  const float A = 120 + 2 * (270 + sw::rCornerCurveArea(27, 20));
  ASSERT_EQ(sw::iWhichBottom(60, 20, A, 6), sw::wbMaxCornerMore);
  Solve(20, 60, A);
  const DrawOp* arc = nullptr;
  const DrawOp* bottom = nullptr;
  for (const DrawOp& op : surf.ops) {
    if (op.kind == DrawOp::Arc && op.a < kCx && arc == nullptr) arc = &op;
    if ((op.kind == DrawOp::Line || op.kind == DrawOp::LineTo) && op.colour != colour::kMagenta &&
        std::fabs(op.b - (kWlY + 20)) < 1e-4 && std::fabs(op.d - (kWlY + 20)) < 1e-4)
      bottom = &op;
  }
  ASSERT_NE(arc, nullptr);
  ASSERT_NE(bottom, nullptr);
  const swtest::DrawnPoint end = swtest::ArcPoint(*arc, arc->end);
  EXPECT_NEAR(end.x, std::min(bottom->a, bottom->c), 1e-3);
  EXPECT_NEAR(end.y, kWlY + 20, 1e-3);
  EXPECT_FLOAT_EQ(ss.rWaterAng, kHalfPi);
}

// Modes: the keel line is magenta in every mode, the movie included; the
// case text only in the current-station mode, the girth label in all.
TEST_F(KeelSolver, ModesAndLabels) {
  ds.rMinKeelWidth = 6;
  for (int16_t mode : {sw::smRange, sw::smSolveOnly, sw::smMovie}) {
    SCOPED_TRACE(mode);
    ctx.lblWhichBottom = "before";
    ctx.lblWetSurVal = "before";
    ss.iNumDraw = 7;
    ctx.lblNumDraw = "7";
    Solve(20, 60, 660, mode, colour::kGrey);
    EXPECT_EQ(ctx.lblWhichBottom, "before");
    // Only the no-keel solver counts redraws.
    EXPECT_EQ(ss.iNumDraw, 7);
    EXPECT_EQ(ctx.lblNumDraw, "7");
    EXPECT_EQ(ctx.lblWetSurVal, "73.201");  // 2 * hypot(27, 20) + 6, to 3 decimals
    const auto keel = OfColour(colour::kMagenta);
    ASSERT_EQ(keel.size(), 1u);
    EXPECT_NEAR(keel[0].c - keel[0].a, 6, 1e-4);
    EXPECT_EQ(OfColour(colour::kGrey).size(), surf.ops.size() - 1);
  }
}

// The straight constraining lines: cyan, seven of them, only in the
// current-station mode with the box ticked and a depth.
TEST_F(KeelSolver, StraightLines) {
  ds.rMinKeelWidth = 6;
  ds.iIncStrPos = 1;
  Solve(20, 60, 660, sw::smCurrent);
  const auto cyan = OfColour(colour::kCyan);
  ASSERT_EQ(cyan.size(), 7u);
  EXPECT_NEAR(cyan[0].c, kCx, 1e-6);           // to the centre line at keel depth
  EXPECT_NEAR(cyan[0].d, kWlY + 20, 1e-6);
  EXPECT_NEAR(cyan[5].d, kWlY - 25, 1e-6);     // the deck peak
  Solve(20, 60, 660, sw::smRange);
  EXPECT_TRUE(OfColour(colour::kCyan).empty());
  ds.iIncStrPos = 0;
  Solve(20, 60, 660, sw::smCurrent);
  EXPECT_TRUE(OfColour(colour::kCyan).empty());
  // Without a depth there is nothing to join, ticked or not.
  ds.iIncStrPos = 1;
  for (float d : {0.0f, -1.5f}) {
    Solve(d, 60, 50, sw::smCurrent);
    EXPECT_TRUE(OfColour(colour::kCyan).empty()) << d;
  }
}

// Over a sweep of areas: the drawn section holds the area, the girth is the
// drawn length and lies between the straight diagonal and the box.
TEST_F(KeelSolver, SweepHoldsTheAreaAndMeasuresTheGirth) {
  struct Frame {
    float d, W, minKeel;
  } frames[] = {{20, 60, 6}, {30, 40, 4}, {12, 50, 20}};
  std::set<int> seen;
  for (const Frame& f : frames) {
    ds.rMinKeelWidth = f.minKeel;
    std::vector<float> areas;
    for (int i = 1; i <= 130; ++i) areas.push_back(f.W * f.d * i / 100.0f);
    // The narrow bands of the reference shapes.
    const float k = f.minKeel, w = (f.W - k) / 2, T = w * f.d / 2;
    const float C = sw::rDiagonalCurveArea(w, f.d), K = sw::rCornerCurveArea(w, f.d);
    for (float ref : {T - K, T - C, T, T + C, T + K, 2 * T}) areas.push_back(k * f.d + 2 * ref);
    for (float A : areas) {
      SCOPED_TRACE(testing::Message() << "d=" << f.d << " W=" << f.W << " A=" << A);
      const float kk = std::min({A / f.d, f.minKeel, f.W});
      const int code = sw::iWhichBottom(f.W, f.d, A, kk);
      seen.insert(code);
      Solve(f.d, f.W, A);
      const float e = std::max(0.0f, A / f.d - f.W);
      const double x0 = kCx - f.W / 2 - e - 1, x1 = kCx + f.W / 2 + e + 1;
      const double area = swtest::SectionArea(surf, kWlY, kCx, f.W / 2, x0, x1);
      // Each vertical side may lose up to one column's worth.
      const double columns = 4 * f.d * (x1 - x0) / 4000;
      EXPECT_NEAR(area, A, 0.003 * A + columns) << "code " << code;

      double keelLen = 0, otherLen = 0;
      for (const DrawOp& op : surf.ops) {
        RecordingSurface one;
        one.ops = {op};
        (op.colour == colour::kMagenta ? keelLen : otherLen) += swtest::DrawnLength(one);
      }
      // The keel line lies over the bottom line in 9 and 10 with w > d and 11.
      const double hw = (f.W - kk) / 2;
      const bool keelOverBottom = code == 11 || ((code == 9 || code == 10) && hw > f.d);
      EXPECT_NEAR(ss.rGirth, otherLen + (keelOverBottom ? 0 : keelLen), 2e-3 * ss.rGirth)
          << "code " << code;
      if (code >= 1 && code <= 12) {
        EXPECT_GE(ss.rGirth, 2 * std::hypot(hw, f.d) + kk - 1e-3) << "code " << code;
        EXPECT_LE(ss.rGirth, f.W + 2 * f.d + 1e-3) << "code " << code;
      }
    }
  }
  EXPECT_EQ(seen.size(), 14u);  // every code 0..13
  EXPECT_TRUE(svc.messages.texts().empty());
}

}  // namespace
