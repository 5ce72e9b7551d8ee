#include <gtest/gtest.h>

#include <cmath>

#include "model/numeric.h"
#include "shapes/side_circle.h"
#include "side_test_support.h"

namespace {

using swtest::DrawOp;
using swtest::SideBench;

TEST(CosineRamp, FlatAtBothEnds) {
  struct Row {
    float u, v;
  };
  for (const Row& r : {Row{0, 0}, Row{0.5f, 0.5f}, Row{1, 1}, Row{0.25f, 0.1464466f},
                       Row{0.75f, 0.8535534f}, Row{0.02f, 0.000986636f}}) {
    EXPECT_NEAR(sw::rCosineRamp(r.u), r.v, 1e-6) << r.u;
  }
  EXPECT_EQ(sw::rCosineRamp(1.0f), 1.0f);  // the sweep ends exactly on R
}

// Left-half segments of the sweep in drawing order (the dot excluded).
std::vector<DrawOp> sweep(const swtest::RecordingSurface& s) {
  std::vector<DrawOp> out;
  for (size_t i = 1; i < s.ops.size(); i += 2) out.push_back(s.ops[i]);
  return out;
}

TEST(CircleSide, WorkedExample) {
  // a = pi/4, Hs = 20, f = 10, keel below the water.
  SideBench b;
  b.ss.rWaterAng = sw::sng(sw::kPi / 4);
  const sw::CircleSide c = sw::BuildCircleSide(b.ss, 20, 60, 40);
  EXPECT_NEAR(c.R, 28.28, 0.005);
  EXPECT_NEAR(c.m, 20, 1e-4);
  EXPECT_NEAR(c.r0, 30, 1e-4);
  // The centre at the seam's height, m inboard of the waterline point.
  EXPECT_NEAR(c.ox, 40 - 20 + 20, 1e-4);
  EXPECT_DOUBLE_EQ(c.oy, 10);

  sw::DrawSideCircle(b.env, 20, 60, 40, sw::colour::kYellow);
  ASSERT_EQ(b.surf.ops.size(), 1u + 2 * 50);
  // A black dot at S, whatever the colour.
  EXPECT_TRUE(swtest::isDot(b.surf.ops[0]));
  EXPECT_EQ(b.surf.ops[0].colour, 0);
  EXPECT_DOUBLE_EQ(b.surf.ops[0].a, 10);
  EXPECT_DOUBLE_EQ(b.surf.ops[0].b, 10);
  const auto seg = sweep(b.surf);
  ASSERT_EQ(seg.size(), 50u);
  EXPECT_DOUBLE_EQ(seg.front().a, 10);
  EXPECT_DOUBLE_EQ(seg.front().b, 10);
  EXPECT_NEAR(seg.back().c, 20, 1e-4);  // ends at W
  EXPECT_NEAR(seg.back().d, 30, 1e-4);
  for (size_t i = 1; i < seg.size(); ++i) {
    EXPECT_EQ(seg[i].a, seg[i - 1].c);
    EXPECT_EQ(seg[i].b, seg[i - 1].d);
    EXPECT_EQ(seg[i].colour, sw::colour::kYellow);
    // Downwards and never outboard of the seam.
    EXPECT_GT(seg[i].d, seg[i].b);
    EXPECT_GE(seg[i].c, 10);
  }
  // Arriving tangent to the water angle.
  const DrawOp& last = seg.back();
  EXPECT_NEAR(std::atan2(last.d - last.b, last.c - last.a), sw::kPi / 4, 0.05);
}

TEST(CircleSide, VerticalWaterAngleIsCappedAndDrawnNearlyStraight) {
  SideBench b;
  b.ss.rWaterAng = sw::sng(sw::kPi / 2);
  const sw::CircleSide c = sw::BuildCircleSide(b.ss, 15, 58, 53);
  EXPECT_FLOAT_EQ(static_cast<float>(c.a), 1.5550884f);
  EXPECT_TRUE(std::isfinite(c.R));
  EXPECT_GT(c.R, 900);
  sw::DrawSideCircle(b.env, 15, 58, 53, sw::colour::kYellow);
  EXPECT_TRUE(swtest::allFinite(b.surf));
  const auto seg = sweep(b.surf);
  EXPECT_NEAR(seg.back().c, 40 - 26.5, 1e-3);
  EXPECT_NEAR(seg.back().d, 30, 1e-3);
}

// No flare: the raw sweep bulges outboard of the seam, which the correction
// refuses, so the drawn side never passes outboard of S and still ends at W.
TEST(CircleSide, NoFlareLeavesOutboardStepsInPlace) {
  SideBench b;
  b.ss.rWaterAng = 1.0f;
  const sw::CircleSide c = sw::BuildCircleSide(b.ss, 15, 50, 50);
  EXPECT_DOUBLE_EQ(c.f, 0);
  EXPECT_DOUBLE_EQ(c.r0, c.m);
  sw::DrawSideCircle(b.env, 15, 50, 50, sw::colour::kYellow);
  const auto seg = sweep(b.surf);
  for (const auto& s : seg) EXPECT_GE(s.c, 15 - 1e-9);
  EXPECT_NEAR(seg.back().c, 15, 1e-4);
  EXPECT_NEAR(seg.back().d, 30, 1e-4);
}

TEST(CircleSide, KeelAboveWaterEndsAtTheKeelLevel) {
  SideBench b;
  b.ss.rDepth = -5;
  b.ss.rWaterAng = 0.9f;
  const sw::CircleSide c = sw::BuildCircleSide(b.ss, 15, 58, 10);
  EXPECT_DOUBLE_EQ(c.h, 10);
  sw::DrawSideCircle(b.env, 15, 58, 10, sw::colour::kYellow);
  const auto seg = sweep(b.surf);
  EXPECT_NEAR(seg.back().c, 35, 1e-4);
  EXPECT_NEAR(seg.back().d, 25, 1e-4);
}

// Degenerate stations: keel at the seam's level (height 0, radius 0), a
// seam height so small that the fifth-of-the-flare share overflows, seam
// narrower than the waterline, a horizontal water angle.
TEST(CircleSide, DegenerateStationsStayFinite) {
  struct Row {
    float seamHt, depth, seamWidth, watWid, angle;
  };
  for (const Row& r : {Row{15, -15, 58, 10, 0.9f}, Row{15, -15, 58, 58, 0.9f},
                       Row{0, 14, 58, 53, 1.2f}, Row{15, 14, 40, 53, 1.2f},
                       Row{15, 14, 58, 53, 0.0f}, Row{15, 14, 58, 53, 1.5707964f},
                       Row{15, -20, 58, 10, 0.5f}, Row{1.4e-45f, 14, 58, 53, 1.2f},
                       Row{1.4e-45f, 14, 40, 53, 1.2f}, Row{1e-38f, 14, 40, 53, 1.2f},
                       Row{1e-30f, 14, 40, 53, 1.2f}, Row{1e-30f, 14, 40, 53, 0.3f},
                       Row{1e-35f, -1e-35f / 2, 40, 53, 0.3f}}) {
    for (bool printer : {false, true}) {
      SideBench b(printer);
      b.ss.rDepth = r.depth;
      b.ss.rWaterAng = r.angle;
      if (printer)
        sw::DrawSideCircle(b.env, r.seamHt, r.seamWidth, r.watWid, 0, true);
      else
        sw::DrawSideCircle(b.env, r.seamHt, r.seamWidth, r.watWid, sw::colour::kYellow);
      EXPECT_EQ(b.surf.ops.size(), 101u);
      EXPECT_TRUE(swtest::allFinite(b.surf))
          << r.seamHt << " " << r.depth << " " << r.watWid << " " << r.angle;
    }
  }
}

}  // namespace
