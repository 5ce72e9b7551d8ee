#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/curves.h"
#include "model/deck_ridge.h"
#include "model/numeric.h"

using namespace sw;

namespace {

struct DeckPoint {
  int16_t station;
  float height;
};

struct DeckRidge : ::testing::Test {
  DesignState ds;
  void SetUp() override { StartUpDesign(ds); }
  void setPoints(const std::vector<DeckPoint>& pts, int softness) {
    const int n = static_cast<int>(pts.size());
    ds.iNumDeckPts = static_cast<int16_t>(n);
    ds.iDeckPos.clear();
    ds.rDeckHt.clear();
    ds.iDeckPos.redim(n);
    ds.rDeckHt.redim(n);
    for (int i = 1; i <= n; ++i) {
      ds.iDeckPos[i] = pts[i - 1].station;
      ds.rDeckHt[i] = pts[i - 1].height;
    }
    ds.iDeckSoft = static_cast<int16_t>(softness);
  }
};

struct Expect {
  float x;
  double height;
  double tol;  // 0: exactly
};

void checkAll(DesignState& ds, const std::vector<Expect>& cases, const char* what) {
  for (const Expect& c : cases) {
    const float h = rDeckHeightAtPoint(ds, c.x);
    if (c.tol == 0)
      EXPECT_EQ(h, static_cast<float>(c.height)) << what << " at " << c.x;
    else
      EXPECT_NEAR(h, c.height, c.tol) << what << " at " << c.x;
  }
}

}  // namespace

TEST_F(DeckRidge, WithoutDeckPointsTheLineIsStraight) {
  checkAll(ds,
           {{0, 33, 0}, {0.0001f, 33, 0}, {-4, 33, 0}, {250, 25.5, 1e-5}, {100, 30, 1e-5},
            {499.9999f, 18, 0}, {500, 18, 0}, {700, 18, 0}},
           "straight");
}

TEST_F(DeckRidge, OnePointAtHardAndSoftSettings) {
  setPoints({{250, 40}}, 10);
  checkAll(ds, {{100, 35.8, 1e-4}, {125, 36.5, 1e-4}, {250, 40, 0}, {375, 29, 1e-4}, {400, 26.8, 1e-4}},
           "softness 10");

  setPoints({{250, 40}}, 5);
  EXPECT_FLOAT_EQ(DeckSoftStrength(5), 0.68f);
  checkAll(ds,
           {{100, 35.8, 1e-4}, {400, 26.8, 1e-4},   // straight end pieces
            {125, 36.5, 0}, {375, 29, 0},            // midpoints
            {250, 36.4, 0.05},                       // passes below the point
            {200, 37.3, 0.05}, {300, 34.3, 0.05}},
           "softness 5");
  ASSERT_EQ(ds.iDeckMidPos.ubound(), 2);
  EXPECT_EQ(ds.iDeckMidPos[1], 125);
  EXPECT_EQ(ds.iDeckMidPos[2], 375);
  EXPECT_EQ(ds.rDeckMidHt[1], 36.5f);
  EXPECT_EQ(ds.rDeckMidHt[2], 29.0f);
}

// The softened line's search follows the station on the Bezier piece in
// double and tests only its stopping window in single precision. Heights
// worked out that way, independently of this program (a station rounded at
// every step lands on another last parameter at some of these).
TEST_F(DeckRidge, SoftLineHeightsFromTheSearchInDouble) {
  setPoints({{250, 40}}, 5);
  checkAll(ds, {{181.5f, 37.376503, 0}, {200, 37.3458252, 0}, {250, 36.4472733, 0}, {300, 34.3462524, 0}},
           "one point, softness 5");
  setPoints({{120, 38}, {300, 42.5f}}, 8);
  checkAll(ds, {{100, 37.1265602, 0}, {200, 39.9998703, 0}, {292.3f, 40.9746628, 0}},
           "two points, softness 8");
  setPoints({{120, 38}, {300, 42.5f}}, 3);
  checkAll(ds, {{152.4f, 38.6269035, 0}, {161.4f, 38.897522, 0}, {305.2f, 37.7533455, 0}},
           "two points, softness 3");
}

TEST_F(DeckRidge, SofterSettingsCutTheCornerWider) {
  setPoints({{250, 40}}, 1);
  const float soft1 = rDeckHeightAtPoint(ds, 250);
  ds.iDeckSoft = 9;
  const float soft9 = rDeckHeightAtPoint(ds, 250);
  EXPECT_LT(soft1, soft9);
  EXPECT_LT(soft9, 40);
  EXPECT_GT(soft1, 32.75);  // above the chord between the midpoints
}

TEST_F(DeckRidge, PolylineThroughSeveralPoints) {
  setPoints({{100, 35}, {300, 30}, {450, 24}}, 10);
  checkAll(ds,
           {{50, 34, 1e-4}, {100, 35, 0}, {200, 32.5, 1e-4}, {300, 30, 0}, {375, 27, 1e-4},
            {475, 21, 1e-4}},
           "polyline");
}

TEST_F(DeckRidge, MidpointStationsRoundHalfToEven) {
  // Line points 0, 35, 40, 41, 500: the means 17.5, 37.5, 40.5 and 270.5
  // round to 18, 38, 40 and 270.
  setPoints({{35, 34}, {40, 36}, {41, 37}}, 5);
  rDeckHeightAtPoint(ds, 300);
  ASSERT_EQ(ds.iDeckMidPos.ubound(), 4);
  const int16_t stations[] = {18, 38, 40, 270};
  const float heights[] = {33.5f, 35, 36.5f, 27.5f};  // exact means
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(ds.iDeckMidPos[i], stations[i - 1]) << i;
    EXPECT_EQ(ds.rDeckMidHt[i], heights[i - 1]) << i;
  }
}

TEST_F(DeckRidge, StationOnAMidpointReturnsAtOnceWithoutBuildingTheRest) {
  setPoints({{100, 35}, {300, 30}, {450, 24}}, 5);
  rDeckHeightAtPoint(ds, 20);  // builds all four midpoints
  ASSERT_EQ(ds.iDeckMidPos.ubound(), 4);
  EXPECT_EQ(ds.iDeckMidPos[4], 475);

  // Midpoint 2 lies at 200; within 0.001 of it the height is its own.
  EXPECT_EQ(rDeckHeightAtPoint(ds, 200.0005f), 32.5f);
  EXPECT_EQ(ds.iDeckMidPos.ubound(), 4);
  EXPECT_EQ(ds.iDeckMidPos[2], 200);
  EXPECT_EQ(ds.iDeckMidPos[3], 0);  // discarded, not rebuilt in this call
  EXPECT_EQ(ds.iDeckMidPos[4], 0);
}

TEST_F(DeckRidge, RebuildFillsEveryMidpointForTheSideView) {
  setPoints({{100, 35}, {300, 30}}, 5);
  RebuildDeckMidpoints(ds);
  ASSERT_EQ(ds.iDeckMidPos.ubound(), 3);
  EXPECT_EQ(ds.iDeckMidPos[1], 50);
  EXPECT_EQ(ds.iDeckMidPos[2], 200);
  EXPECT_EQ(ds.iDeckMidPos[3], 400);
  // The piece around point 1 starts and ends on its midpoints.
  const DeckPiece p = DeckBezierPiece(ds, 1);
  EXPECT_DOUBLE_EQ(p.stationAt(0), 50);
  EXPECT_DOUBLE_EQ(p.stationAt(1), 200);
  EXPECT_NEAR(p.heightAt(0), 34, 1e-6);
  EXPECT_NEAR(p.heightAt(1), 32.5, 1e-6);
}

TEST_F(DeckRidge, CountBeyondTheArraysReadsOnlyWhatIsThere) {
  setPoints({{250, 40}}, 10);
  ds.iNumDeckPts = 5;  // arrays hold one point
  EXPECT_EQ(rDeckHeightAtPoint(ds, 250), 40);
  ds.iNumDeckPts = -3;
  EXPECT_NEAR(rDeckHeightAtPoint(ds, 250), 25.5, 1e-5);
}

// Deck points as only a design file can bring them: unsorted, sharing a
// station, at or beyond the tips, odd softness. The line stays bounded.
TEST_F(DeckRidge, BadPointsGiveFiniteHeights) {
  const std::vector<std::vector<DeckPoint>> sets = {
      {{300, 30}, {100, 35}, {200, 45}},   // out of order
      {{200, 40}, {200, 40}},              // same station, same height
      {{200, 40}, {200, 20}, {201, 50}},   // same station, different heights
      {{0, 40}, {500, 20}},                // on the tips
      {{-50, 40}, {900, 20}},              // outside the hull
      {{1, 60}, {499, 5}},                 // at the first and last station
      {{250, 1e6f}},                       // absurd height
  };
  for (int softness : {10, 9, 5, 1, 0, -7, 11, 32767}) {
    for (size_t s = 0; s < sets.size(); ++s) {
      setPoints(sets[s], softness);
      for (double x = 0; x <= 501; x += 0.5) {
        const float h = rDeckHeightAtPoint(ds, static_cast<float>(x));
        ASSERT_TRUE(std::isfinite(h)) << "set " << s << " softness " << softness << " at " << x;
      }
    }
  }
}
