#include "section/nokeel_solver.h"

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
namespace colour = sw::colour;

using swtest::kHalfPi;
constexpr double kCx = 60, kWlY = 30;
constexpr double kFilletShare = 0.2146018366025525;  // 1 - pi/4

class NoKeelSolver : public swtest::SectionFixture {
 protected:
  void SetUp() override {
    SectionFixture::SetUp();
    PlaceFrame(kCx, kWlY);
    ss.rSeamWidth = 70;
    ss.rSeamHt = 15;
    ss.rPeakHt = 25;
  }
  // Solves with a colour variable that the test can inspect afterwards.
  void Solve(float d, float W, float A, int16_t mode = sw::smRange, int32_t colour = 0xFFFFFF) {
    surf.clear();
    SectionEnv env{ds, ss, ctx, surf};
    colourVar = colour;
    sw::DrawBottomNoKeel(env, d, W, A, colourVar, mode);
  }

  int32_t colourVar = 0;
};

// The counter grows first in every call, whatever the mode and the code,
// also when nothing is drawn, and wraps past the 16-bit range.
TEST_F(NoKeelSolver, RedrawCounter) {
  ss.iNumDraw = 0;
  Solve(20, 60, 0, sw::smRange);
  EXPECT_EQ(ss.iNumDraw, 1);
  EXPECT_EQ(ctx.lblNumDraw, "1");
  Solve(20, 60, 600, sw::smSolveOnly);
  Solve(20, 60, 1400, sw::smMovie);
  Solve(-1, 60, 10, sw::smCurrent);
  EXPECT_EQ(ss.iNumDraw, 4);
  EXPECT_EQ(ctx.lblNumDraw, "4");
  ss.iNumDraw = 32767;
  Solve(20, 60, 600);
  EXPECT_EQ(ss.iNumDraw, -32768);
  EXPECT_EQ(ctx.lblNumDraw, "-32768");
  Solve(20, 60, 600);
  EXPECT_EQ(ss.iNumDraw, -32767);
}

TEST_F(NoKeelSolver, NoAreaDrawsNothing) {
  for (float A : {0.0f, -3.0f}) {
    Solve(20, 60, A, sw::smCurrent);
    EXPECT_TRUE(surf.ops.empty());
    EXPECT_FLOAT_EQ(ss.rGirth, 0);
    EXPECT_FLOAT_EQ(ss.rWaterAng, ds.rEndWaterAngle);
    EXPECT_EQ(ctx.lblWhichBottom, "0 No underwater area");
    EXPECT_EQ(ctx.lblWetSurVal, "0");
  }
  // A depth not above 0: the label says no area whatever the code, no
  // straight line, nothing stops.
  ds.iIncStrPos = 1;
  for (float d : {0.0f, -2.0f}) {
    ctx.lblWhichBottom = "x";
    Solve(d, 60, 50, sw::smCurrent);
    EXPECT_EQ(ctx.lblWhichBottom, "0 No underwater area");
    EXPECT_TRUE(surf.ops.empty());
    EXPECT_TRUE(std::isfinite(ss.rGirth));
    EXPECT_TRUE(std::isfinite(ss.rWaterAng));
  }
}

// The reference shapes and the hollow cases, with no floor under the
// water angle and no keel term in the girth.
TEST_F(NoKeelSolver, ReferenceShapes) {
  struct Case {
    float A;
    const char* label;
    double girth;  // < 0: not checked
    double angle;
  } cases[] = {
      {1200, "12 Perfect rectangle", 100, kHalfPi},
      {600, "6 Straight true diagonal =", 2 * std::hypot(30.0, 20.0), std::atan(20.0 / 30)},
      {80, "1 Chord: small corner diagonal LESS", -1, 0},
      {2 * (300 - sw::rCornerCurveArea(30, 20)), "2 Chord: maximum corner diagonal LESS", -1, 0},
      {250, "3 Chord: lesser diagonal LESS", -1, 0},
      {2 * (300 - sw::rDiagonalCurveArea(30, 20)), "4 Chord: true diagonal, maximum curve LESS",
       -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Solve(20, 60, c.A, sw::smCurrent);
    EXPECT_EQ(ctx.lblWhichBottom, c.label);
    if (c.girth >= 0) EXPECT_NEAR(ss.rGirth, c.girth, 1e-3);
    EXPECT_NEAR(ss.rWaterAng, c.angle, 1e-6);
  }
}

// The fin of code 1 runs down the centre line from the fillets to the keel
// point; both its sides are wetted.
TEST_F(NoKeelSolver, FinOfTheSmallCorner) {
  Solve(20, 60, 80);
  const double s = std::sqrt(40 / kFilletShare);
  int fins = 0;
  for (const DrawOp& op : surf.ops) {
    if (op.kind != DrawOp::Arc && std::fabs(op.a - kCx) < 1e-4 && std::fabs(op.c - kCx) < 1e-4) {
      ++fins;
      EXPECT_NEAR(std::min(op.b, op.d), kWlY + s, 1e-3);
      EXPECT_NEAR(std::max(op.b, op.d), kWlY + 20, 1e-4);
    }
  }
  EXPECT_EQ(fins, 1);
  EXPECT_NEAR(ss.rGirth, swtest::DrawnLength(surf) + (20 - s), 1e-2);
}

// Too much area is red in every mode, the movie included, and the colour
// variable holds its old value afterwards.
TEST_F(NoKeelSolver, AreaTooLargeIsRed) {
  for (int16_t mode : {sw::smRange, sw::smCurrent, sw::smSolveOnly, sw::smMovie}) {
    SCOPED_TRACE(mode);
    Solve(20, 60, 1400, mode, colour::kGrey);
    EXPECT_EQ(colourVar, colour::kGrey);
    ASSERT_FALSE(surf.ops.empty());
    for (const DrawOp& op : surf.ops) {
      if (op.colour != colour::kCyan) EXPECT_EQ(op.colour, colour::kRed);
    }
    const double e = 1400.0 / 20 - 60;
    EXPECT_NEAR(ss.rGirth, 2 * (30 + e + std::hypot(20.0, e)), 1e-3);
    EXPECT_FLOAT_EQ(ss.rWaterAng, kHalfPi);
  }
}

// Outside the current-station mode neither the case label nor the girth
// label changes; no keel line in any case, nothing magenta.
TEST_F(NoKeelSolver, ModesAndLabels) {
  ds.iIncStrPos = 1;
  for (int16_t mode : {sw::smRange, sw::smSolveOnly, sw::smMovie}) {
    SCOPED_TRACE(mode);
    ctx.lblWhichBottom = "before";
    ctx.lblWetSurVal = "before";
    Solve(20, 60, 867, mode);
    EXPECT_EQ(ctx.lblWhichBottom, "before");
    EXPECT_EQ(ctx.lblWetSurVal, "before");
    EXPECT_EQ(surf.count(DrawOp::Line) + surf.count(DrawOp::LineTo), 0);  // two arcs only
    EXPECT_EQ(surf.count(DrawOp::Arc), 2);
  }
  Solve(20, 60, 867, sw::smCurrent);
  EXPECT_EQ(ctx.lblWhichBottom, "8 Chord: true diagonal, maximum curve MORE");
  int cyan = 0;
  for (const DrawOp& op : surf.ops) {
    cyan += op.colour == colour::kCyan;
    EXPECT_NE(op.colour, colour::kMagenta);
  }
  EXPECT_EQ(cyan, 7);
  ds.iIncStrPos = 0;
  Solve(20, 60, 867, sw::smCurrent);
  EXPECT_EQ(surf.count(DrawOp::Line) + surf.count(DrawOp::LineTo), 0);
}

// Over a sweep of areas: the drawn section holds the area, the girth is the
// drawn length (the fin of code 1 counts on both sides) and lies between
// the straight diagonal and the box; the chord searches converge.
TEST_F(NoKeelSolver, SweepHoldsTheAreaAndMeasuresTheGirth) {
  struct Frame {
    float d, W;
  } frames[] = {{20, 60}, {30, 40}, {10, 70}};
  std::set<int> seen;
  for (const Frame& f : frames) {
    std::vector<float> areas{0};
    for (int i = 1; i <= 130; ++i) areas.push_back(f.W * f.d * i / 100.0f);
    const float w = f.W / 2, T = w * f.d / 2;
    const float C = sw::rDiagonalCurveArea(w, f.d), K = sw::rCornerCurveArea(w, f.d);
    for (float ref : {T - K, T - C, T, T + C, T + K, 2 * T}) areas.push_back(2 * ref);
    for (float A : areas) {
      SCOPED_TRACE(testing::Message() << "d=" << f.d << " W=" << f.W << " A=" << A);
      const int code = sw::iWhichBottom(f.W, f.d, A, 0);
      seen.insert(code);
      Solve(f.d, f.W, A);
      const float e = std::max(0.0f, A / f.d - f.W);
      const double x0 = kCx - w - e - 1, x1 = kCx + w + e + 1;
      const double area = swtest::SectionArea(surf, kWlY, kCx, w, x0, x1);
      const double columns = 4 * f.d * (x1 - x0) / 4000;
      EXPECT_NEAR(area, A, 0.003 * A + columns) << "code " << code;
      const double fin = code == 1 ? f.d - std::sqrt(A / 2 / kFilletShare) : 0;
      EXPECT_NEAR(ss.rGirth, swtest::DrawnLength(surf) + fin, 2e-3 * ss.rGirth) << "code " << code;
      if (code >= 1 && code <= 12) {
        EXPECT_GE(ss.rGirth, 2 * std::hypot(w, f.d) - 1e-3) << "code " << code;
        EXPECT_LE(ss.rGirth, f.W + 2 * f.d + 1e-3) << "code " << code;
      }
    }
  }
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_TRUE(svc.messages.texts().empty());
}

}  // namespace
