#include <gtest/gtest.h>

#include <vector>

#include "shapes/chords.h"
#include "support/recording_surface.h"

namespace {

using sw::CubicCurve;
using sw::CurvePoint;

TEST(CubicChords, TwentyParameterValuesThenClosingChord) {
  const CubicCurve c{{0, 0}, {1, 3}, {4, 5}, {6, 2}};
  std::vector<std::pair<CurvePoint, CurvePoint>> chords;
  const int n = sw::ForEachCubicChord(c, [&](CurvePoint a, CurvePoint b) { chords.push_back({a, b}); });
  ASSERT_EQ(n, 21);
  ASSERT_EQ(chords.size(), 21u);
  // t = 0 gives a zero-length chord at P0.
  EXPECT_DOUBLE_EQ(chords[0].first.x, 0);
  EXPECT_DOUBLE_EQ(chords[0].second.x, 0);
  EXPECT_DOUBLE_EQ(chords[0].second.y, 0);
  // The twentieth value of t is 0.95 (as accumulated in single precision).
  float t = 0;
  for (int i = 0; i < 19; ++i) t = sw::sng(double(t) + double(0.05f));
  const CurvePoint p95 = c.at(t);
  EXPECT_DOUBLE_EQ(chords[19].second.x, p95.x);
  EXPECT_NEAR(t, 0.95, 1e-6);
  // The closing chord ends exactly at P3 and chords are joined end to start.
  EXPECT_DOUBLE_EQ(chords[20].second.x, 6);
  EXPECT_DOUBLE_EQ(chords[20].second.y, 2);
  for (size_t i = 1; i < chords.size(); ++i) {
    EXPECT_DOUBLE_EQ(chords[i].first.x, chords[i - 1].second.x);
    EXPECT_DOUBLE_EQ(chords[i].first.y, chords[i - 1].second.y);
  }
}

TEST(CubicChords, PowerFormMatchesBernsteinForm) {
  const CubicCurve c{{1, -2}, {3, 7}, {-4, 5}, {6, 0.5}};
  for (double t : {0.0, 0.2, 0.5, 0.8, 1.0}) {
    const double u = 1 - t;
    const double bx = u * u * u * 1 + 3 * u * u * t * 3 + 3 * u * t * t * -4 + t * t * t * 6;
    const double by = u * u * u * -2 + 3 * u * u * t * 7 + 3 * u * t * t * 5 + t * t * t * 0.5;
    EXPECT_NEAR(c.at(t).x, bx, 1e-12) << t;
    EXPECT_NEAR(c.at(t).y, by, 1e-12) << t;
  }
}

TEST(CubicChords, DegenerateStepsStillEnd) {
  const CubicCurve c{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  auto none = [](CurvePoint, CurvePoint) {};
  EXPECT_EQ(sw::ForEachCubicChord(c, none, 0.0f), 1);
  EXPECT_EQ(sw::ForEachCubicChord(c, none, -0.5f), 1);
  EXPECT_LE(sw::ForEachCubicChord(c, none, 1e-12f), 100001);
}

TEST(CubicChords, MirroredDrawingPairsEachChord) {
  swtest::RecordingSurface surf;
  const CubicCurve c{{8, 10}, {7, 8}, {5, 4}, {4, 0}};
  const int n = sw::DrawCubicChordsMirrored(surf, c, 20.0, 0xFFFF);
  ASSERT_EQ(n, 21);
  ASSERT_EQ(surf.ops.size(), 42u);
  for (size_t i = 0; i < surf.ops.size(); i += 2) {
    EXPECT_DOUBLE_EQ(surf.ops[i + 1].a, 40.0 - surf.ops[i].a);
    EXPECT_DOUBLE_EQ(surf.ops[i + 1].c, 40.0 - surf.ops[i].c);
    EXPECT_DOUBLE_EQ(surf.ops[i + 1].b, surf.ops[i].b);
    EXPECT_EQ(surf.ops[i].colour, 0xFFFF);
  }
}

}  // namespace
