#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "shapes/side_hollow.h"
#include "side_test_support.h"

namespace {

using sw::CubicCurve;
using sw::CurvePoint;
using swtest::SideBench;

// Cross product of (b - a) and (c - a): zero when the three are collinear.
double cross(CurvePoint a, CurvePoint b, CurvePoint c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

sw::HollowSide build(SideBench& b, double a) {
  return sw::BuildHollowSide(b.ds, b.ss, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, a, 1.0);
}

TEST(HollowSide, DefaultFractionsPlaceQAndTheTangents) {
  SideBench b;
  b.ss.rSeamWidth = 60;
  b.ss.rWatWid = 50;  // dx = 5
  b.ss.rSeamHt = 20;
  const double a = 1.0;
  const sw::HollowSide hs = build(b, a);
  const double xW = 40 - 25, yW = 30, xS = 40 - 30, yS = 10;
  // Q lies 0.5 of the way out and 0.6 of the way up from W to S.
  EXPECT_NEAR(hs.lower.p3.x, xW - 0.5 * 5, 1e-5);
  EXPECT_NEAR(hs.lower.p3.y, yW - 0.6 * 20, 1e-5);
  EXPECT_EQ(hs.upper.p3.x, hs.lower.p3.x);
  EXPECT_EQ(hs.upper.p3.y, hs.lower.p3.y);
  // The lower curve leaves W along the water angle.
  EXPECT_DOUBLE_EQ(hs.lower.p0.x, xW);
  EXPECT_DOUBLE_EQ(hs.lower.p0.y, yW);
  const double hx = hs.lower.p1.x - xW, hy = hs.lower.p1.y - yW;
  EXPECT_NEAR(std::atan2(-hy, -hx), a, 1e-6);
  // The upper curve leaves S vertically (downwards).
  EXPECT_DOUBLE_EQ(hs.upper.p0.x, xS);
  EXPECT_DOUBLE_EQ(hs.upper.p0.y, yS);
  EXPECT_DOUBLE_EQ(hs.upper.p1.x, xS);
  EXPECT_GT(hs.upper.p1.y, yS);
  // Both curves share the tangent at Q.
  EXPECT_NEAR(cross(hs.lower.p2, hs.lower.p3, hs.upper.p2), 0, 1e-4);
}

// The steeper chord is lower here (Ht / W > (1 - Ht) / (1 - W)): the common
// tangent takes the upper chord's slope times the slope fraction.
TEST(HollowSide, TangentAtQFollowsTheFlatterChord) {
  SideBench b;
  b.ss.rSeamWidth = 60;
  b.ss.rWatWid = 50;
  b.ss.rSeamHt = 20;
  const sw::HollowSide hs = build(b, 1.0);
  const double upperSlope = 0.4 * 20 / (0.5 * 5);
  const double slope = (hs.lower.p2.y - hs.lower.p3.y) / (hs.lower.p2.x - hs.lower.p3.x);
  EXPECT_NEAR(slope, 0.7 * upperSlope, 1e-4);

  // Reversed (Ht = 0.3): the lower chord is the flatter one.
  b.ds.rCSThirdPtHt = 0.3f;
  const sw::HollowSide hs2 = build(b, 1.0);
  const double lowerSlope = 0.3 * 20 / (0.5 * 5);
  const double slope2 = (hs2.lower.p2.y - hs2.lower.p3.y) / (hs2.lower.p2.x - hs2.lower.p3.x);
  EXPECT_NEAR(slope2, 0.7 * lowerSlope, 1e-4);
}

TEST(HollowSide, KeelAboveWaterStartsAtTheKeelHalfWidth) {
  SideBench b;
  b.ss.rDepth = -4;
  b.ss.rWatWid = 0;
  b.ds.rMinKeelWidth = 0;
  // No keel width: the lower curve starts on the centre line at keel level,
  // and both halves meet there.
  sw::HollowSide hs = build(b, 0.8);
  EXPECT_DOUBLE_EQ(hs.lower.p0.x, 40);
  EXPECT_DOUBLE_EQ(hs.lower.p0.y, 26);
  // Rise H = 15 - 4 above the keel level.
  EXPECT_NEAR(hs.lower.p3.y, 26 - 0.6 * 11, 1e-5);

  b.ds.rMinKeelWidth = 8;
  hs = build(b, 0.8);
  EXPECT_DOUBLE_EQ(hs.lower.p0.x, 36);
  // A keel wider than half the seam half-width is narrowed to sh / 2.
  b.ds.rMinKeelWidth = 40;
  hs = build(b, 0.8);
  EXPECT_DOUBLE_EQ(hs.lower.p0.x, 40 - 29.0 / 2);
  // On a 1/N print the keel width is divided by N like the station's lengths.
  b.ds.rMinKeelWidth = 8;
  hs = sw::BuildHollowSide(b.ds, b.ss, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, 0.8, 2.0);
  EXPECT_DOUBLE_EQ(hs.lower.p0.x, 38);
}

// Where the keel is above the water and has a width, the handle at Q still
// runs back along the common tangent towards the start, so the curves meet
// smoothly and the lower curve never folds back inboard of its start.
TEST(HollowSide, KeelAboveWaterKeepsTheTangentAndTheLowerCurveMonotone) {
  SideBench b;
  b.ss.rDepth = -2;
  b.ss.rWatWid = 0;
  b.ss.rSeamWidth = 40;
  b.ds.rMinKeelWidth = 16;  // kh = 8 > dx / 8
  const sw::HollowSide hs = build(b, 1.3);
  EXPECT_NEAR(cross(hs.lower.p2, hs.lower.p3, hs.upper.p2), 0, 1e-4);
  double prev = hs.lower.p0.x;
  for (int i = 1; i <= 100; ++i) {
    const double x = hs.lower.at(i / 100.0).x;
    EXPECT_LE(x, prev + 1e-9) << i;
    prev = x;
  }
}

TEST(HollowSide, DegenerateInputStaysFinite) {
  struct Row {
    float seamWidth, watWid, width, ht, slope, angle;
  };
  for (const Row& r : {Row{53, 53, 0.5f, 0.6f, 0.7f, 1.2f},     // seam as wide as the waterline
                       Row{40, 53, 0.5f, 0.6f, 0.7f, 1.2f},     // seam narrower
                       Row{58, 53, 0.0f, 0.6f, 0.7f, 1.2f},     // width fraction 0
                       Row{58, 53, 1.0f, 0.6f, 0.7f, 1.2f},     // width fraction 1
                       Row{58, 53, 0.0f, 0.0f, 0.7f, 1.2f},     // 0 / 0
                       Row{58, 53, 0.5f, 0.6f, 0.7f, 1.5707964f},
                       Row{53, 53, 0.5f, 0.6f, 0.7f, 1.5707964f},
                       Row{58, 53, 0.5f, 0.6f, 0.0f, 0.0f}}) {
    for (float depth : {14.0f, -15.0f, -3.0f}) {
      SideBench b;
      b.ss.rSeamWidth = r.seamWidth;
      b.ss.rWatWid = r.watWid;
      b.ss.rDepth = depth;
      b.ss.rWaterAng = r.angle;
      b.ds.rCSThirdPtWidth = r.width;
      b.ds.rCSThirdPtHt = r.ht;
      b.ds.rCSThirdSlope = r.slope;
      sw::DrawSideHollow(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, 0xFFFF);
      EXPECT_TRUE(swtest::allFinite(b.surf)) << r.seamWidth << " " << r.width << " " << r.angle
                                             << " " << depth;
    }
  }
}

TEST(HollowSide, ScreenDrawsTwoDottedCurvesOfTwentyChordsPerHalf) {
  SideBench b;
  sw::DrawSideHollow(b.env, b.ss.rSeamHt, b.ss.rSeamWidth, b.ss.rWatWid, sw::colour::kYellow);
  const auto& ops = b.surf.ops;
  ASSERT_EQ(ops.size(), 2u * (1 + 2 * 21));
  const sw::HollowSide hs = build(b, b.ss.rWaterAng);
  // Lower curve first: its dot at W, then the chords to Q; then the dot at S.
  EXPECT_TRUE(swtest::isDot(ops[0]));
  EXPECT_DOUBLE_EQ(ops[0].a, 40 - 26.5);
  EXPECT_DOUBLE_EQ(ops[0].b, 30);
  EXPECT_DOUBLE_EQ(ops[41].c, hs.lower.p3.x);  // closing chord ends at Q
  EXPECT_TRUE(swtest::isDot(ops[43]));
  EXPECT_DOUBLE_EQ(ops[43].a, 40 - 29);
  EXPECT_DOUBLE_EQ(ops[43].b, 15);
  for (const auto& op : ops) EXPECT_EQ(op.colour, sw::colour::kYellow);

  // The printer draws no dots, in black whatever colour it is given.
  SideBench p(true);
  sw::DrawSideHollow(p.env, p.ss.rSeamHt, p.ss.rSeamWidth, p.ss.rWatWid, sw::colour::kYellow, true);
  ASSERT_EQ(p.surf.ops.size(), 2u * 2 * 21);
  for (const auto& op : p.surf.ops) EXPECT_EQ(op.colour, 0);
}

// ---- evaluator

TEST(HollowEvaluator, ZeroAtTheWaterlineAndSeamHeightAtTheSeam) {
  SideBench b;
  const float h0 = sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 1.5707964f, 26.5f);
  EXPECT_NEAR(h0, 0, 0.01);
  const float h1 = sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 1.5707964f, 29.0f);
  // The curve reaches the seam vertically, so the 0.001 search in X lands a
  // little below the seam height.
  EXPECT_NEAR(h1, 15, 0.3);
  EXPECT_TRUE(b.svc.messages.shown.empty());
}

TEST(HollowEvaluator, OutOfRangeAsksAndGivesTheNeutralValue) {
  SideBench b;
  EXPECT_EQ(sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 0, 26.4f), 0);
  EXPECT_EQ(sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 0, 29.1f), 15);
  EXPECT_EQ(b.svc.messages.texts(),
            (std::vector<std::string>{"Problem with rrSideHollowY_Value X_Value is too small",
                                      "Problem with rrSideHollowY_Value X_Value is too big"}));
}

// The heights lie on the drawn outline, on both the lower and the upper
// curve, and are read at rWaterAngSolved, not at the screen's water angle.
TEST(HollowEvaluator, HeightsLieOnTheDrawnCurve) {
  for (float depth : {14.0f, -3.0f}) {
    SideBench b;
    b.ss.rDepth = depth;
    b.ss.rWaterAngSolved = 0.9f;
    b.ss.rWaterAng = 0.9f;
    b.ds.rMinKeelWidth = 4;
    sw::DrawSideHollow(b.env, 15, 58, 53, 0xFFFF);
    b.ss.rWaterAng = 0.2f;  // must not be read
    for (float X = 26.5f; X <= 29.0f; X += 0.1f) {
      const float y = sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 0, X);
      EXPECT_LT(swtest::distanceToLines(b.surf, 40 - X, 30 - y), 0.02) << X << " " << depth;
    }
    EXPECT_TRUE(b.svc.messages.shown.empty());
  }
}

TEST(HollowEvaluator, DoesNotDependOnTheFramePosition) {
  SideBench b;
  const float ref = sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 0, 27.7f);
  b.ss.rCenterX = 0;
  b.ss.rWaterlineY = 0;
  EXPECT_NEAR(sw::rrSideHollowY_Value(b.ds, b.ss, 15, 58, 53, 0, 27.7f), ref, 1e-3);
}

}  // namespace
