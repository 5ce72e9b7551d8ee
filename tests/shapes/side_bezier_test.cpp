#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "shapes/side_bezier.h"
#include "side_test_support.h"

namespace {

using swtest::SideBench;

TEST(BezierSide, WorkedExampleReachAndHandles) {
  // a = pi/3, dx = 10, Hs = 20: Lc = 20, Ls = 23.09, Lw = 20.
  const double a = sw::kPi / 3;
  EXPECT_NEAR(10 / std::cos(a), 20, 1e-4);
  EXPECT_NEAR(20 / std::sin(a), 23.09, 0.005);
  EXPECT_NEAR(sw::BezierSideReach(10, 20, a), 20, 1e-4);

  SideBench b;
  b.ss.rSeamWidth = 60;
  b.ss.rWatWid = 40;
  b.ss.rSeamHt = 20;
  const sw::CubicCurve c = sw::BuildBezierSide(b.ds, b.ss, 20, 60, 40, a, 1.0);
  // P1 lies 10 along the water angle from W, P2 10 below S, P3 = S.
  EXPECT_DOUBLE_EQ(c.p0.x, 20);
  EXPECT_DOUBLE_EQ(c.p0.y, 30);
  EXPECT_NEAR(c.p1.x, 20 - 10 * std::cos(a), 1e-5);
  EXPECT_NEAR(c.p1.y, 30 - 10 * std::sin(a), 1e-5);
  EXPECT_DOUBLE_EQ(c.p2.x, 10);
  EXPECT_DOUBLE_EQ(c.p2.y, 20);
  EXPECT_DOUBLE_EQ(c.p3.x, 10);
  EXPECT_DOUBLE_EQ(c.p3.y, 10);
}

TEST(BezierSide, ReachAtTheLimitsOfTheWaterAngle) {
  struct Row {
    double dx, hs, a, lw;
  };
  for (const Row& r : {Row{10, 20, sw::kPi / 2, 20},              // vertical: Lc uses 0.0001
                       Row{10, 20, 1.57075, 20},                   // within 0.0001 of vertical
                       Row{10, 20, 0, 10},                         // horizontal: Ls uses 0.0001
                       Row{-4, 20, sw::kPi / 3, -8},               // seam narrower: Lc < 0 wins
                       Row{10, 20, 0.00005, 10}}) {
    const float lw = sw::BezierSideReach(r.dx, r.hs, r.a);
    EXPECT_TRUE(std::isfinite(lw));
    EXPECT_NEAR(lw, r.lw, 1e-3) << r.dx << " " << r.a;
  }
}

TEST(BezierSide, VerticalWaterAngleHandleStandsAboveTheStart) {
  SideBench b;
  const sw::CubicCurve c = sw::BuildBezierSide(b.ds, b.ss, 20, 60, 40, sw::kPi / 2, 1.0);
  EXPECT_NEAR(c.p1.x, c.p0.x, 1e-5);
  EXPECT_NEAR(c.p0.y - c.p1.y, 0.5 * 20, 1e-4);
}

TEST(BezierSide, HandlesFallWhereTheKeelRisesOutOfTheWater) {
  struct Row {
    int16_t wl, sl;
    float bow, stern;
    double depth, N;
    float fWL, fSL;
  };
  for (const Row& r : {
           Row{5, 5, 33, 20, 10, 1, 0.5f, 0.5f},   // keel below the water: as set
           Row{5, 5, 33, 20, 0, 1, 0.5f, 0.5f},    // keel at the waterline
           Row{5, 5, 33, 20, -5, 1, 0.4f, 0.4f},   // 5 above, lower end 20
           Row{5, 9, 20, 33, -5, 1, 0.4f, 0.7f},   // the lower end seam height decides
           Row{5, 5, 33, 20, -20, 1, 0.1f, 0.1f},  // at the end seam height
           Row{5, 5, 33, 20, -25, 1, 0.1f, 0.1f},  // above it
           Row{1, 5, 33, 20, -5, 1, 0.1f, 0.4f},   // a factor of 0.1 stays
           Row{1, 1, 33, 20, 10, 1, 0.1f, 0.1f},
           Row{5, 5, 33, 20, -2.5, 2, 0.4f, 0.4f},  // 1/2 print: both heights halved
       }) {
    sw::DesignState ds;
    ds.iSideWLcp = r.wl;
    ds.iSideSLcp = r.sl;
    ds.rSeamHtBow = r.bow;
    ds.rSeamHtStern = r.stern;
    const sw::BezierSideFactors f = sw::BezierSideHandleFactors(ds, r.depth, r.N);
    EXPECT_NEAR(f.fWL, r.fWL, 1e-6) << r.depth << " " << r.wl;
    EXPECT_NEAR(f.fSL, r.fSL, 1e-6) << r.depth << " " << r.sl;
  }
}

TEST(BezierSide, KeelAboveWaterStartsAtTheWaterlineHalfWidthAtKeelLevel) {
  SideBench b;
  b.ss.rDepth = -5;
  const sw::CubicCurve c = sw::BuildBezierSide(b.ds, b.ss, 15, 58, 20, 1.0, 1.0);
  EXPECT_DOUBLE_EQ(c.p0.x, 30);
  EXPECT_DOUBLE_EQ(c.p0.y, 25);
}

TEST(BezierSide, ScreenAndPrinterDrawADotAndTwentyChordsPerHalf) {
  for (bool printer : {false, true}) {
    SideBench b(printer);
    if (printer)
      sw::DrawSideBezier(b.env, 15, 58, 53, sw::colour::kYellow, true);
    else
      sw::DrawSideBezier(b.env, 15, 58, 53, sw::colour::kYellow);
    const auto& ops = b.surf.ops;
    ASSERT_EQ(ops.size(), 1u + 2 * 21);
    EXPECT_TRUE(swtest::isDot(ops[0]));
    EXPECT_DOUBLE_EQ(ops[0].a, 40 - 26.5);
    EXPECT_DOUBLE_EQ(ops[41].c, 40 - 29);  // closing chord to S
    EXPECT_DOUBLE_EQ(ops[41].d, 15);
    for (const auto& op : ops) EXPECT_EQ(op.colour, printer ? 0 : sw::colour::kYellow);
  }
}

TEST(BezierSide, PrintedHandlesShrinkLikeTheScreens) {
  // The same station on the screen and on a 1/2 print: the printed curve is
  // the screen's halved.
  SideBench s, p(true);
  s.ss.rDepth = -6;
  p.ss.rDepth = -3;
  p.ss.iScale = 2;
  p.ss.rCenterX = 20;
  p.ss.rWaterlineY = 15;
  sw::DrawSideBezier(s.env, 20, 40, 10, 0);
  sw::DrawSideBezier(p.env, 10, 20, 5, 0, true);
  ASSERT_EQ(s.surf.ops.size(), p.surf.ops.size());
  for (size_t i = 0; i < s.surf.ops.size(); ++i) {
    EXPECT_NEAR(p.surf.ops[i].a, s.surf.ops[i].a / 2, 1e-4);
    EXPECT_NEAR(p.surf.ops[i].b, s.surf.ops[i].b / 2, 1e-4);
  }
}

// ---- evaluator

TEST(BezierEvaluator, ZeroAtTheWaterlineAndSeamHeightAtTheSeam) {
  SideBench b;
  EXPECT_NEAR(sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 0, 26.5f), 0, 0.01);
  // Vertical arrival at the seam: near S, x - xs ~ 3 s^2 (P1x - xs) and
  // ys - y ~ 3 s fSL Hs for s = 1 - t, so the 0.001 search in X may stop up
  // to 3 sqrt(0.001 / 3.75) 7.5 = 0.37 below the seam on this station.
  EXPECT_NEAR(sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 0, 29.0f), 15, 0.37);
  // Keel above the water: the curve starts at the keel's height.
  b.ss.rDepth = -2;
  EXPECT_NEAR(sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 0, 26.5f), 2, 0.01);
  EXPECT_TRUE(b.svc.messages.shown.empty());
}

TEST(BezierEvaluator, OutOfRangeAsksAndGivesTheNeutralValue) {
  SideBench b;
  EXPECT_EQ(sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 0, 26.0f), 0);
  EXPECT_EQ(sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 0, 30.0f), 15);
  EXPECT_EQ(b.svc.messages.texts(),
            (std::vector<std::string>{"Problem with rrSideBezierY_Value X_Value is too small",
                                      "Problem with rrSideBezierY_Value X_Value is too big"}));
}

TEST(BezierEvaluator, HeightsLieOnTheDrawnCurveAtTheSolvedAngle) {
  for (float depth : {14.0f, -4.0f}) {
    for (float angle : {0.3f, 0.9f, 1.5707964f}) {
      SideBench b;
      b.ss.rDepth = depth;
      b.ss.rWaterAng = angle;
      b.ss.rWaterAngSolved = angle;
      sw::DrawSideBezier(b.env, 15, 58, 53, 0xFFFF);
      b.ss.rWaterAng = 0.05f;  // must not be read
      for (float X = 26.5f; X <= 29.0f; X += 0.1f) {
        const float y = sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 1.2f, X);
        EXPECT_LT(swtest::distanceToLines(b.surf, 40 - X, 30 - y), 0.02)
            << X << " " << depth << " " << angle;
      }
      EXPECT_TRUE(b.svc.messages.shown.empty());
    }
  }
}

TEST(BezierEvaluator, ReportsASearchThatNeverMeetsItsTolerance) {
  SideBench b;
  b.ss.rWaterAngSolved = std::nanf("");
  sw::rrSideBezierY_Value(b.ds, b.ss, 15, 58, 53, 0, 27.5f);
  EXPECT_EQ(b.svc.messages.texts(),
            (std::vector<std::string>{"rrSideBezierY_Value has an endless loop in it"}));
}

}  // namespace
