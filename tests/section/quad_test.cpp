/*
 * Checks the quadrangle that CalcQuadGeometry builds from a frame of width w and depth d and two
 * limit lines, one from the keel end (w, 0) and one from the waterline end (0, d). The function
 * writes its results into DesignState::quad, and the tests read them back from there. Cases 1 and
 * 2 mean that a limit line misses the frame, so no crossing is stored; cases 3 and 4 have a
 * crossing and tell which leg from it is longer. Because quad lives in the state, some tests reuse
 * one DesignState to see which fields survive a second call.
 */
#include "section/quad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "support/section_fixture.h"

namespace {

using namespace sw;

using swtest::deg;
using swtest::kHalfPi;

// Takes the angles by value, so the zeroing of tiny angles reaches only these copies. The result
// is a copy of ds.quad, which a later call on the same state cannot change.
QuadGeometry calc(DesignState& ds, float w, float d, float keel, float water) {
  CalcQuadGeometry(ds, w, d, keel, water);
  return ds.quad;
}

// Holds when no crossing was calculated: -1 in the lengths, points and areas, but 0 in the half
// angle. rQuadLongTanLen is left out because a call without a crossing keeps its old value, and
// iQuadCase is left to each test.
void expectDefaults(const QuadGeometry& q) {
  for (float v : {q.rQuadCrossX, q.rQuadCrossY, q.rspX, q.rspY, q.rQuadChord, q.rQuadArcAngle,
                  q.rQuadFullArea, q.rQuadDiagArea, q.rQuadRspArea, q.rQuadShortTanLen}) {
    EXPECT_EQ(v, -1.0f);
  }
  EXPECT_EQ(q.rQuadHalfAngle, 0.0f);
}

TEST(Quad, NoLimitsKeelLineLonger) {
  DesignState ds;
  const QuadGeometry q = calc(ds, 30, 20, kHalfPi, kHalfPi);
  EXPECT_EQ(q.iQuadCase, 3);
  EXPECT_EQ(q.rQuadCrossX, 0.0f);
  EXPECT_EQ(q.rQuadCrossY, 0.0f);
  EXPECT_NEAR(q.rQuadShortTanLen, 20, 1e-4);
  EXPECT_NEAR(q.rQuadLongTanLen, 30, 1e-4);
  // The arc starts at the end of the shorter leg and ends equally far along the longer one, here
  // 20 from the crossing (0, 0) on the keel line.
  EXPECT_NEAR(q.rspX, 20, 1e-4);
  EXPECT_NEAR(q.rspY, 0, 1e-4);
  EXPECT_NEAR(q.rQuadArcAngle, kPi / 2, 1e-6);
  EXPECT_NEAR(q.rQuadHalfAngle, kPi / 4, 1e-6);
  EXPECT_NEAR(q.rQuadChord, 28.2843, 1e-4);
  EXPECT_NEAR(q.rQuadFullArea, 600, 1e-3);
  // The triangle under the diagonal, 300, plus 133.578 for an arc over that diagonal tangent to
  // the longer leg.
  EXPECT_NEAR(q.rQuadDiagArea, 433.578, 1e-3);
  // 600 less the corner outside an arc of radius 20: 400 * (1 - pi/4) = 85.841.
  EXPECT_NEAR(q.rQuadRspArea, 514.159, 1e-3);
}

TEST(Quad, LimitedKeelAndWater) {
  DesignState ds;
  const QuadGeometry q = calc(ds, 30, 20, deg(70), deg(80));
  EXPECT_EQ(q.iQuadCase, 3);
  // The crossing satisfies (20 - y) / x = tan 80 and (30 - x) / y = tan 70.
  EXPECT_NEAR(q.rQuadCrossX, 1.711, 5e-4);
  EXPECT_NEAR(q.rQuadCrossY, 10.296, 5e-4);
  EXPECT_NEAR(q.rspX, 10.970, 5e-4);
  EXPECT_NEAR(q.rspY, 6.926, 5e-4);
  EXPECT_NEAR(q.rQuadShortTanLen, 9.853, 5e-4);
  EXPECT_NEAR(q.rQuadLongTanLen, 30.105, 5e-4);
  // The angle between the legs at the crossing, 270 - 70 - 80 = 120 degrees; the half angle is
  // (180 - 120) / 2 = 30.
  EXPECT_NEAR(q.rQuadArcAngle, 2 * kPi / 3, 1e-5);
  EXPECT_NEAR(q.rQuadHalfAngle, kPi / 6, 1e-5);
  // 600 less the slivers outside the limit lines: 20 * 1.711 / 2 = 17.11 and 30 * 10.296 / 2 =
  // 154.44.
  EXPECT_NEAR(q.rQuadFullArea, 428.445, 5e-4);
  EXPECT_NEAR(q.rQuadDiagArea, 352.167, 5e-4);
  EXPECT_NEAR(q.rQuadRspArea, 412.789, 5e-4);
}

// Mirroring the frame (w <-> d) together with the limits (keel <-> water)
// swaps cases 3 and 4, mirrors the points and keeps every length and area.
TEST(Quad, SwappingFrameAndLimitsSwapsCases) {
  struct Row {
    float w, d, keelDeg, waterDeg;
  };
  const Row rows[] = {
      {30, 20, 90, 90}, {30, 20, 70, 80}, {30, 20, 80, 70}, {25, 12, 75, 85},
      {12, 25, 75, 85}, {40, 18, 70, 89}, {8, 30, 88, 78},  {30, 30, 70, 70},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.w << "x" << r.d << " K" << r.keelDeg << " B" << r.waterDeg);
    DesignState ds;
    const QuadGeometry a = calc(ds, r.w, r.d, deg(r.keelDeg), deg(r.waterDeg));
    const QuadGeometry b = calc(ds, r.d, r.w, deg(r.waterDeg), deg(r.keelDeg));
    // Both frames need a crossing, or the comparisons below would only match unset values.
    ASSERT_GE(a.iQuadCase, 3);
    ASSERT_GE(b.iQuadCase, 3);
    EXPECT_NEAR(a.rQuadCrossX, b.rQuadCrossY, 1e-3);
    EXPECT_NEAR(a.rQuadCrossY, b.rQuadCrossX, 1e-3);
    // Equal tangent lengths are a tie, which both frames give to case 3.
    if (std::fabs(a.rQuadShortTanLen - a.rQuadLongTanLen) > 1e-3) {
      EXPECT_EQ(a.iQuadCase + b.iQuadCase, 7);
      EXPECT_NEAR(a.rspX, b.rspY, 1e-3);
      EXPECT_NEAR(a.rspY, b.rspX, 1e-3);
    } else {
      EXPECT_EQ(a.iQuadCase, 3);
      EXPECT_EQ(b.iQuadCase, 3);
    }
    EXPECT_NEAR(a.rQuadShortTanLen, b.rQuadShortTanLen, 1e-3);
    EXPECT_NEAR(a.rQuadLongTanLen, b.rQuadLongTanLen, 1e-3);
    EXPECT_NEAR(a.rQuadChord, b.rQuadChord, 1e-3);
    EXPECT_NEAR(a.rQuadFullArea, b.rQuadFullArea, 1e-2);
    EXPECT_NEAR(a.rQuadDiagArea, b.rQuadDiagArea, 1e-2);
    EXPECT_NEAR(a.rQuadRspArea, b.rQuadRspArea, 1e-2);
  }
}

TEST(Quad, NoLimitsWaterLineLonger) {
  DesignState ds;
  const QuadGeometry q = calc(ds, 20, 30, kHalfPi, kHalfPi);
  EXPECT_EQ(q.iQuadCase, 4);
  EXPECT_NEAR(q.rspX, 0, 1e-4);
  EXPECT_NEAR(q.rspY, 20, 1e-4);
  EXPECT_NEAR(q.rQuadFullArea, 600, 1e-3);
  EXPECT_NEAR(q.rQuadDiagArea, 433.578, 1e-3);
  EXPECT_NEAR(q.rQuadRspArea, 514.159, 1e-3);
}

TEST(Quad, EqualTangentsGoToCaseThree) {
  DesignState ds;
  const QuadGeometry q = calc(ds, 20, 20, deg(60), deg(60));
  EXPECT_EQ(q.iQuadCase, 3);
  EXPECT_NEAR(q.rQuadShortTanLen, q.rQuadLongTanLen, 1e-4);
  // Both legs are equally long, so the arc ends at the keel end of the frame itself.
  EXPECT_NEAR(q.rspX, 20, 1e-3);
  EXPECT_NEAR(q.rspY, 0, 1e-3);
}

TEST(Quad, LimitLineMissesTheFrame) {
  DesignState ds;
  // A marker value that shows whether a call without a crossing touches this field.
  ds.quad.rQuadLongTanLen = 123;
  // The keel line needs at least atan(30/20) = 56.3 degrees to stay inside the frame, and 30 is
  // less.
  QuadGeometry q = calc(ds, 30, 20, deg(30), kHalfPi);
  EXPECT_EQ(q.iQuadCase, 1);
  expectDefaults(q);
  EXPECT_EQ(q.rQuadLongTanLen, 123.0f);

  // Here the water line needs atan(30/10) = 71.6 degrees and gets 60.
  q = calc(ds, 10, 30, kHalfPi, deg(60));
  EXPECT_EQ(q.iQuadCase, 2);
  expectDefaults(q);
  EXPECT_EQ(q.rQuadLongTanLen, 123.0f);
}

TEST(Quad, EmptyFrameKeepsThePreviousCase) {
  for (float w : {0.0f, 30.0f}) {
    DesignState ds;
    // This call leaves case 4 in the state, so the empty frame that follows has something to keep.
    calc(ds, 20, 30, kHalfPi, kHalfPi);
    ASSERT_EQ(ds.quad.iQuadCase, 4);
    const QuadGeometry q = calc(ds, w, w == 0 ? 20.0f : 0.0f, kHalfPi, kHalfPi);
    EXPECT_EQ(q.iQuadCase, 4);
    expectDefaults(q);
  }
}

TEST(Quad, TinyAnglesAreZeroedInTheCallersVariables) {
  DesignState ds;
  float w = 30, d = 20, keel = 0.00005f, water = -0.00005f;
  // Called directly instead of through calc, whose copies would hide the change to the angles.
  CalcQuadGeometry(ds, w, d, keel, water);
  EXPECT_EQ(keel, 0.0f);
  EXPECT_EQ(water, 0.0f);
  float keep = 0.0002f;
  CalcQuadGeometry(ds, w, d, keep, water);
  EXPECT_EQ(keep, 0.0002f);
}

// A limit of 0 is a vertical keel line or a horizontal water line: it
// misses its end point (case 1 or 2), never a crossing far off the frame.
TEST(Quad, ZeroLimitIsTheSteepestLine) {
  const struct {
    float keel, water;
    int16_t quadCase;
  } rows[] = {{0, kHalfPi, 1}, {0, 0, 1}, {kHalfPi, 0, 2}, {deg(80), 0, 2}};
  for (const auto& r : rows) {
    DesignState ds;
    const QuadGeometry q = calc(ds, 30, 20, r.keel, r.water);
    EXPECT_EQ(q.iQuadCase, r.quadCase) << r.keel << " " << r.water;
    expectDefaults(q);
  }
}

// The borders of the case tests (keel angle = atan(w/d), water angle =
// atan(d/w)) and parallel limit lines give finite values, never NaN.
TEST(Quad, BordersStayFinite) {
  // The lines are parallel when the two angles add up to 90 degrees, as in the last three rows.
  const float borders[][4] = {
      {30, 20, static_cast<float>(std::atan(1.5)), kHalfPi},
      {30, 20, kHalfPi, static_cast<float>(std::atan(20.0 / 30))},
      {30, 20, static_cast<float>(std::atan(1.5)), static_cast<float>(std::atan(20.0 / 30))},
      {30, 20, deg(45), deg(45)},
      {20, 20, deg(45), deg(45)},
  };
  for (const auto& b : borders) {
    DesignState ds;
    const QuadGeometry q = calc(ds, b[0], b[1], b[2], b[3]);
    for (float v : {q.rQuadCrossX, q.rQuadCrossY, q.rspX, q.rspY, q.rQuadChord, q.rQuadFullArea,
                    q.rQuadDiagArea, q.rQuadRspArea, q.rQuadShortTanLen, q.rQuadLongTanLen}) {
      EXPECT_TRUE(std::isfinite(v)) << b[2] << " " << b[3];
    }
  }
}

}  // namespace
