#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "model/curves.h"
#include "model/numeric.h"
#include "model/rocker.h"
#include "support/scripted_services.h"
#include "support/design_fixture.h"

using namespace sw;

namespace {

struct GenericRocker : swtest::DesignFixture {};

double degrees(double radians) { return radians * 180 / kPi; }

}  // namespace

TEST_F(GenericRocker, EndSearchSettlesInTheFirstSweep) {
  rDepthAtPoint(ds, 100);
  EXPECT_EQ(ds.iRockerBowAngle, 7);
  EXPECT_EQ(ds.iRockerSternAngle, 9);
  EXPECT_EQ(ds.rRb, 0.5f);
  EXPECT_EQ(ds.rRs, 1.3f);

  const RockerJoins j = RockerJoinGeometry(ds);
  EXPECT_NEAR(j.g, 1.33, 0.01);
  EXPECT_NEAR(j.hb, 0.21, 0.005);
  EXPECT_NEAR(degrees(j.ab), 8.9, 0.05);
  EXPECT_NEAR(j.l, 1.98, 0.01);
  EXPECT_NEAR(j.hs, 3.36, 0.005);
  EXPECT_NEAR(degrees(j.as), 59.5, 0.05);
}

TEST_F(GenericRocker, DepthAlongTheHull) {
  struct Case {
    float x;
    double depth;
    double tol;
  } cases[] = {
      {0, -33, 0},       {5, -15.5, 0.05},   {10, -7.7, 0.05},   // bow stem
      {20, 0, 0},        {21, 0.16, 0.005},                       // entry, run-in
      {100, 9.2, 0.05},  {200, 13.6, 0.05},                       // bow quadrant
      {269.51f, 14, 0},  {270, 14, 0},       {270.49f, 14, 0},    // deepest plateau
      {400, 12.8, 0.05}, {480, 7.2, 0.05},                        // stern quadrant
      {495, 0, 0},       {496, -1.9, 0.05},  {499, -10.3, 0.05},  // exit, stern stem
      {499.5f, -18, 0},  {499.9f, -18, 0},   {500, -18, 0},       {650, -18, 0},
  };
  for (const Case& c : cases) {
    const float d = rDepthAtPoint(ds, c.x);
    if (c.tol == 0)
      EXPECT_EQ(d, static_cast<float>(c.depth)) << "station " << c.x;
    else
      EXPECT_NEAR(d, c.depth, c.tol) << "station " << c.x;
  }
  EXPECT_TRUE(svc.messages.shown.empty());
}

TEST_F(GenericRocker, ProfileIsContinuousAtEveryJoin) {
  // Just either side of each join the depths agree: a sign or orientation
  // slip in one region shows as a jump.
  rDepthAtPoint(ds, 100);
  const RockerJoins j = RockerJoinGeometry(ds);
  const float joins[] = {20, 20 + j.g, 495 - j.l, 495};
  for (float at : joins) {
    const float before = rDepthAtPoint(ds, at - 0.02f);
    const float after = rDepthAtPoint(ds, at + 0.02f);
    EXPECT_NEAR(before, after, 0.1) << "join at " << at;
  }
  // The stems fall steadily from the waterline to the tips.
  float prev = rDepthAtPoint(ds, 19.5f);
  for (float x = 19; x > 0; x -= 1) {
    const float d = rDepthAtPoint(ds, x);
    EXPECT_LT(d, prev) << x;
    prev = d;
  }
  prev = rDepthAtPoint(ds, 495.5f);
  for (float x = 496; x < 499.5f; x += 0.5f) {
    const float d = rDepthAtPoint(ds, x);
    EXPECT_LT(d, prev) << x;
    prev = d;
  }
}

TEST_F(GenericRocker, CachedAnglesAreUsedAndOneResetSearchesBothEnds) {
  ds.iRockerBowAngle = 30;
  ds.iRockerSternAngle = 40;
  const float withCache = rDepthAtPoint(ds, 21);
  EXPECT_EQ(ds.iRockerBowAngle, 30);
  EXPECT_EQ(ds.iRockerSternAngle, 40);
  // A 30 degree run-in reaches much further than the searched 7 degrees.
  EXPECT_GT(RockerJoinGeometry(ds).g, 10);

  ds.iRockerBowAngle = -1;  // only one end reset
  const float searched = rDepthAtPoint(ds, 21);
  EXPECT_EQ(ds.iRockerBowAngle, 7);
  EXPECT_EQ(ds.iRockerSternAngle, 9);
  EXPECT_NE(withCache, searched);
}

TEST_F(GenericRocker, EachFailedSweepScalesTheDepthExponent) {
  // A low bow tip makes the slope limit so small that three sweeps of
  // 1..89 degrees fail before one passes.
  ds.rSeamHtBow = 2;
  rDepthAtPoint(ds, 100);
  EXPECT_EQ(ds.iRockerBowAngle, 7);
  EXPECT_EQ(ds.rRb, sng(sng(sng(0.5 * 0.8) * 0.8) * 0.8));
  EXPECT_EQ(ds.rRs, 1.3f);  // the stern passed in its first sweep
  EXPECT_EQ(ds.iRockerSternAngle, 9);

  // The scaled exponent stays: a later reset searches from it.
  ds.iRockerBowAngle = -1;
  rDepthAtPoint(ds, 100);
  EXPECT_LE(ds.rRb, 0.256f);
}

TEST_F(GenericRocker, EndsAndTheStationsOnTheWaterlineNeedNoCurve) {
  // Exponents that would make any quadrant or stem evaluation blow up do
  // not touch these stations.
  rDepthAtPoint(ds, 100);
  ds.rRmb = ds.rRms = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(rDepthAtPoint(ds, 0), -33);
  EXPECT_EQ(rDepthAtPoint(ds, 20), 0);
  EXPECT_EQ(rDepthAtPoint(ds, 270), 14);
  EXPECT_EQ(rDepthAtPoint(ds, 495), 0);
  EXPECT_EQ(rDepthAtPoint(ds, 500), -18);
}

TEST_F(GenericRocker, StationsOutsideTheHullAndNotANumber) {
  EXPECT_EQ(rDepthAtPoint(ds, -3), -33);
  EXPECT_EQ(rDepthAtPoint(ds, 1e6f), -18);
  EXPECT_TRUE(svc.messages.shown.empty());
  EXPECT_EQ(rDepthAtPoint(ds, std::numeric_limits<float>::quiet_NaN()), 0);
  ASSERT_EQ(svc.messages.shown.size(), 1u);
  EXPECT_EQ(svc.messages.shown[0].text, "Unanticipated Error in rDepthAtPoint");
  EXPECT_EQ(svc.messages.shown[0].buttons, MsgButtons::Ok);
}

// Values only a design file can bring: the search must end and every depth
// must be a number.
TEST(RockerDegenerate, SearchEndsAndDepthsStayFinite) {
  struct Case {
    const char* name;
    std::function<void(DesignState&)> change;
    bool exponentsKept;  // the search could not succeed: nothing was scaled
  } cases[] = {
      {"tips at the waterline", [](DesignState& d) { d.rSeamHtBow = d.rSeamHtStern = 0; }, true},
      {"tips below the waterline", [](DesignState& d) { d.rSeamHtBow = -5; d.rSeamHtStern = -3; }, true},
      {"entry at the bow tip", [](DesignState& d) { d.iEnter = 0; }, false},
      {"entry at the bow tip, tip at 0", [](DesignState& d) { d.iEnter = 0; d.rSeamHtBow = 0; }, true},
      {"exit at the length", [](DesignState& d) { d.iLeave = d.iLength; }, false},
      {"deepest point at the entry", [](DesignState& d) { d.iLocMaxDepth = d.iEnter; }, false},
      {"deepest point before the entry", [](DesignState& d) { d.iLocMaxDepth = 5; }, false},
      {"deepest point at the exit", [](DesignState& d) { d.iLocMaxDepth = d.iLeave; }, false},
      {"no depth", [](DesignState& d) { d.rMaxDepth = 0; }, false},
      {"exponents of 0", [](DesignState& d) { d.rRb = d.rRmb = d.rRms = d.rRs = 0; }, false},
      {"entry past the exit", [](DesignState& d) { d.iEnter = 480; d.iLeave = 30; }, false},
  };
  for (const Case& c : cases) {
    DesignState ds;
    StartUpDesign(ds);
    swtest::ScriptedServices svc;
    svc.install(ds);
    c.change(ds);
    const float rb = ds.rRb, rs = ds.rRs;
    for (double x = 0; x <= ds.iLength + 1; x += 0.25) {
      const float d = rDepthAtPoint(ds, static_cast<float>(x));
      ASSERT_TRUE(std::isfinite(d)) << c.name << " at " << x;
    }
    EXPECT_GE(ds.iRockerBowAngle, 1) << c.name;
    EXPECT_LE(ds.iRockerBowAngle, 89) << c.name;
    EXPECT_GE(ds.iRockerSternAngle, 1) << c.name;
    EXPECT_LE(ds.iRockerSternAngle, 89) << c.name;
    if (c.exponentsKept) {
      EXPECT_EQ(ds.rRb, rb) << c.name;
      EXPECT_EQ(ds.rRs, rs) << c.name;
    }
    EXPECT_TRUE(svc.messages.shown.empty()) << c.name;
  }
}
