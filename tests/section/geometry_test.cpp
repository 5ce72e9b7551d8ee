#include "section/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/design_state.h"
#include "model/numeric.h"
#include "support/scripted_services.h"

namespace {

using namespace sw;

constexpr float kHalfPi = static_cast<float>(kPi / 2);

TEST(Geometry, DistanceAndRadius) {
  EXPECT_FLOAT_EQ(rDistance(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(rDistance(3, 4, 0, 0), 5.0f);
  EXPECT_NEAR(rArcRadius(10, static_cast<float>(kPi / 6)), 10.0f, 1e-5);
  // A straight chord has no finite radius: 0, never infinity or NaN.
  EXPECT_EQ(rArcRadius(10, 0), 0.0f);
}

// The bisection returns the last midpoint; the number of halvings shows in
// the smallest result.
TEST(Geometry, HalfAngleForArea) {
  EXPECT_NEAR(rArcHalfAngleForArea(10, 8.6214f), 0.50008, 0.00001);
  EXPECT_NEAR(rArcHalfAngleForArea(10, 14.27f), 0.78501, 0.00001);
  const float zero = rArcHalfAngleForArea(10, 0);
  EXPECT_FLOAT_EQ(zero, sng(kPi / 4) / 1048576.0f);
  EXPECT_NEAR(zero, 7.49e-7, 0.01e-7);
  // More area than a quarter circle holds: just below pi/4, never above.
  const float big = rArcHalfAngleForArea(10, 1000);
  EXPECT_LT(big, sng(kPi / 4));
  EXPECT_GT(big, 0.7853);
  // A zero chord ends after 20 steps with a finite value.
  EXPECT_TRUE(std::isfinite(rArcHalfAngleForArea(0, 5)));
}

TEST(Geometry, SegmentArea) {
  // Half circle on a chord of 2: pi/2.
  EXPECT_NEAR(vSegmentArea(2, kHalfPi), kPi / 2, 1e-6);
  // The segment of half-angle 0.5 on chord 10 is the 8.6214 of the bisection.
  EXPECT_NEAR(vSegmentArea(10, 0.5f), 8.6214, 0.0001);
  // Small half-angles keep their precision (2h - sin 2h in double): about
  // c^2 h / 6.
  EXPECT_NEAR(vSegmentArea(10, 1e-4f), 100 * 1e-4f / 6, 1e-9);
  // The limit at a zero half-angle is 0, also where the radius overflows.
  for (float h : {0.0f, 1e-38f, -0.0f}) {
    const double s = vSegmentArea(10, h);
    EXPECT_TRUE(std::isfinite(s)) << h;
    EXPECT_NEAR(s, 0.0, 1e-9) << h;
  }
}

struct CornerCase {
  float a, b;
  float diagonal, corner;
};

TEST(Geometry, CornerShapes) {
  const CornerCase cases[] = {
      {10, 10, 28.54f, 28.54f},
      {20, 10, 39.78f, 78.54f},
      {10, 20, 39.78f, 78.54f},  // symmetric in the legs
      {0, 10, 0, 0},
      {10, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rDiagonalCurveArea(c.a, c.b), c.diagonal, 0.005) << c.a << "x" << c.b;
    EXPECT_NEAR(rCornerCurveArea(c.a, c.b), c.corner, 0.005) << c.a << "x" << c.b;
  }
  // A square corner: the quarter circle leaves 0.2146 s^2 inside the corner.
  EXPECT_NEAR(10 * 10 / 2.0 - rCornerCurveArea(10, 10), 0.2146018366 * 100, 0.001);
}

TEST(Geometry, ChordTriangleArea) {
  // m at the far end of the longer leg: no triangle, the diagonal curve.
  EXPECT_NEAR(rChordTriangleArea(10, 20, 20), rDiagonalCurveArea(10, 20), 1e-4);
  EXPECT_NEAR(rChordTriangleArea(20, 10, 20), rDiagonalCurveArea(10, 20), 1e-4);
  // m = s on a 10 x 20 corner: quarter circle of radius 10 plus a 10 x 10
  // triangle, the largest corner curve.
  EXPECT_NEAR(rChordTriangleArea(10, 20, 10), rCornerCurveArea(10, 20), 1e-3);
  EXPECT_EQ(rChordTriangleArea(0, 20, 10), 0.0f);
  // m = 0 (chord end at the corner): the finite limit, a half circle on the
  // shorter leg plus the whole triangle.
  const float atCorner = rChordTriangleArea(10, 20, 0);
  EXPECT_TRUE(std::isfinite(atCorner));
  EXPECT_NEAR(atCorner, kPi * 100 / 8 + 100, 1e-3);
}

TEST(Geometry, IsoSide) {
  DesignState ds;
  swtest::ScriptedServices svc;
  svc.install(ds);
  const float h = static_cast<float>(kPi / 6);
  const float side = 10, chord = 2 * side * std::sin(static_cast<float>(kPi / 3));
  const float bigArea = side * std::sin(h) * chord / 2;

  EXPECT_EQ(rIsoSide(ds, bigArea * 1.01f, h, chord, side), 0.0f);
  ASSERT_EQ(svc.messages.texts().size(), 1u);
  EXPECT_EQ(svc.messages.texts()[0],
            "rIsoSide passed a nonsense request as Area is greater than BigArea");

  // area = BigArea: no corner to cut, 0 without a message.
  const float s1 = sng(side * std::sin(static_cast<double>(h)));
  const float exactBig = sng(static_cast<double>(s1) * chord / 2.0);
  EXPECT_EQ(rIsoSide(ds, exactBig, h, chord, side), 0.0f);
  // area = Seg: the full-size rounded corner, tangent length = side.
  const double twoH = 2.0 * h;
  const double seg = chord * chord / (8 * std::sin(h) * std::sin(h)) * (twoH - std::sin(twoH));
  EXPECT_NEAR(rIsoSide(ds, static_cast<float>(seg), h, chord, side), side, 1e-3);
  // Halfway between: a quarter of the corner's excess kept means side/2.
  const double quarter = exactBig - 0.25 * (exactBig - seg);
  EXPECT_NEAR(rIsoSide(ds, static_cast<float>(quarter), h, chord, side), side / 2, 1e-3);
  // Zero half-angle: nothing to divide by, 0.
  EXPECT_EQ(rIsoSide(ds, 0, 0, chord, side), 0.0f);
  EXPECT_EQ(svc.messages.texts().size(), 1u);
}

TEST(Geometry, QuadArea) {
  // No limits on a 30 x 20 frame with P at the far end of the limit line
  // (the keel corner in case 3, the waterline point in case 4): the chord is
  // the true diagonal and the area its diagonal curve.
  const float hp = kHalfPi;
  EXPECT_NEAR(rQuadArea(30, 20, 3, 30, 0, hp, hp), rDiagonalCurveArea(30, 20), 1e-3);
  EXPECT_NEAR(rQuadArea(20, 30, 4, 0, 30, hp, hp), rDiagonalCurveArea(20, 30), 1e-3);
  // P at the outer corner: the triangle w d / 2 plus, on the outer leg as
  // chord, the arc tangent to the vertical keel line there (a half circle).
  EXPECT_NEAR(rQuadArea(30, 20, 3, 0, 0, hp, hp), 300 + kPi * 400 / 8, 1e-2);
  EXPECT_EQ(rQuadArea(0, 20, 3, 0, 0, hp, hp), 0.0f);
  EXPECT_EQ(rQuadArea(30, 0, 4, 0, 0, hp, hp), 0.0f);
  // P at the far end of its chord: a chord of no length, finite.
  EXPECT_TRUE(std::isfinite(rQuadArea(30, 20, 3, 0, 20, hp, hp)));
  EXPECT_TRUE(std::isfinite(rQuadArea(30, 20, 4, 30, 0, hp, hp)));
}

TEST(Geometry, LineAngleArgumentOrder) {
  // (y1, y2, x1, x2)
  EXPECT_FLOAT_EQ(rLineAngle(0, 1, 0, 1), static_cast<float>(kPi / 4));
  EXPECT_FLOAT_EQ(rLineAngle(0, 3, 5, 5), kHalfPi);          // vertical
  EXPECT_FLOAT_EQ(rLineAngle(0, 3, 5, 5.00005f), kHalfPi);   // nearly vertical
  EXPECT_NEAR(rLineAngle(0, 1, 0, 2), std::atan(0.5), 1e-7);  // y first, x second
  EXPECT_NEAR(rLineAngle(0, 2, 0, 1), std::atan(2.0), 1e-6);
  for (float y : {-5.0f, 0.0f, 5.0f}) {
    for (float x : {-5.0f, 0.0f, 5.0f}) {
      const float a = rLineAngle(1, y, 2, x);
      EXPECT_GE(a, 0.0f);
      EXPECT_LE(a, kHalfPi);
    }
  }
}

}  // namespace
