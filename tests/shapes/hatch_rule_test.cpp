#include <gtest/gtest.h>

#include <cmath>

#include "model/design_state.h"
#include "model/numeric.h"
#include "shapes/hatch_rule.h"

namespace {

using sw::HatchReach;
using sw::HatchSet;
using sw::sng;

const float kSixty = sng(sw::kPi / 3);  // the stored default slope

TEST(HatchReach, RoundsCosineReachHalfToEvenFromTheStoredSlope) {
  struct Case {
    float slope, radius;
    int reach;
  } cases[] = {
      {kSixty, 20, 35},   // 14.9999992 + 20
      {kSixty, 2.5f, 17},  // 17.4999992 in double; a single cosine would give 17.5 -> 18
      {0, 2.5f, 32},      // 32.5: half to even
      {0, 3.5f, 34},      // 33.5: half to even
      {sng(sw::kPi / 4), 0.5f, 22},
      {sng(sw::kPi / 2), 0, 0},  // cos of the stored slope is a hair below 0
  };
  for (const auto& c : cases)
    EXPECT_EQ(HatchReach(c.slope, c.radius), c.reach) << c.slope << " " << c.radius;
}

TEST(HatchReach, ActsOnStationsStrictlyCloserThanTheReach) {
  sw::DesignState ds;
  ds.iHatch2Pos = 300;
  ds.rHatch2Radius = 20;
  ds.rHatch2Slope = kSixty;
  ds.rHatch1Slope = ds.rHatch3Slope = kSixty;
  const HatchSet hs = sw::LoadHatches(ds);
  EXPECT_EQ(hs.reach[1], 35);
  EXPECT_TRUE(hs.anySet());
  for (int s : {266, 280, 300, 334}) EXPECT_TRUE(hs.appliesAt(1, s)) << s;
  for (int s : {265, 335, 400}) EXPECT_FALSE(hs.appliesAt(1, s)) << s;
  // Hatches without a station never act, however large.
  EXPECT_FALSE(hs.appliesAt(0, 0));
  EXPECT_FALSE(hs.appliesAt(2, 10));
  EXPECT_TRUE(hs.anyAppliesAt(334));
  EXPECT_FALSE(hs.anyAppliesAt(335));
}

HatchSet OneHatch(int16_t pos, float ht, float radius, float slope) {
  HatchSet hs;
  hs.pos[0] = pos;
  hs.ht[0] = ht;
  hs.radius[0] = radius;
  hs.slope[0] = slope;
  hs.reach[0] = HatchReach(slope, radius);
  return hs;
}

TEST(HatchRule, FlatTopAndSkirtOfOneHatch) {
  // Hatch at 100, top at 40, radius 10, 45 degrees: the deck is held
  // between 40 - r and 40 + r at a distance r outside the rim.
  const HatchSet hs = OneHatch(100, 40, 10, sng(sw::kPi / 4));
  struct Case {
    int station;
    double x, d, expected;
  } cases[] = {
      {100, 0, 30, 40},    // inside the top: flat
      {106, 8, 25, 40},    // exactly on the rim (6-8-10): flat
      {100, 15, 30, 35},   // 5 outside: raised onto the lower cone
      {100, 15, 47, 45},   // lowered onto the upper cone
      {100, 15, 38, 38},   // between the cones: unchanged
      {120, 0, 35, 35},    // 10 outside lengthwise, within the band
      {120, 0, 20, 30},    // 10 outside lengthwise, raised
      {130, 0, 0, 20},     // 30 away, still within the reach of 31
      {131, 0, 0, 0},      // at the reach: never touched
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(sw::ApplyHatchRule(hs, c.station, c.x, c.d), c.expected, 1e-4)
        << c.station << " " << c.x << " " << c.d;
  }
}

TEST(HatchRule, LaterHatchesWorkOnTheHeightLeftByEarlierOnes) {
  HatchSet hs;
  // Hatch 1 lifts the deck to its top at 50; hatch 2, whose skirt would not
  // touch the original height 30, lowers the lifted height onto its cone.
  hs.pos[0] = 100, hs.ht[0] = 50, hs.radius[0] = 20, hs.slope[0] = sng(sw::kPi / 4);
  hs.pos[1] = 110, hs.ht[1] = 30, hs.radius[1] = 2, hs.slope[1] = sng(sw::kPi / 4);
  hs.pos[2] = 0, hs.ht[2] = 99, hs.radius[2] = 50;
  for (int j = 0; j < 3; ++j) hs.reach[j] = HatchReach(hs.slope[j], hs.radius[j]);
  // At station 110, x = 0: hatch 1 gives 50; hatch 2 is on its own top (r < 0): 30.
  EXPECT_FLOAT_EQ(sw::ApplyHatchRule(hs, 110, 0, 30), 30);
  // x = 6: hatch 1 r = sqrt(136) - 20 < 0 -> 50; hatch 2 r = 4 -> high = 34.
  EXPECT_NEAR(sw::ApplyHatchRule(hs, 110, 6, 30), 34, 1e-5);
  // Hatch 2 alone leaves the original 30 (between 26 and 34) unchanged.
  HatchSet only2 = hs;
  only2.pos[0] = 0;
  EXPECT_FLOAT_EQ(sw::ApplyHatchRule(only2, 110, 6, 30), 30);

  // Hatch 3 comes last and works on hatch 2's 34. Its rim is r = sqrt(72) - 1
  // away. With a band that holds 34 it leaves 34 (the original 30 would have
  // been raised, hatch 1's 50 lowered); with a higher top it raises 34 onto
  // its lower cone.
  const double r3 = std::sqrt(72.0) - 1;
  hs.pos[2] = 104, hs.radius[2] = 1, hs.slope[2] = sng(sw::kPi / 4);
  hs.reach[2] = HatchReach(hs.slope[2], hs.radius[2]);
  ASSERT_TRUE(hs.appliesAt(2, 110));
  hs.ht[2] = 40;
  EXPECT_NEAR(sw::ApplyHatchRule(hs, 110, 6, 30), 34, 1e-5);
  hs.ht[2] = 45;
  EXPECT_NEAR(sw::ApplyHatchRule(hs, 110, 6, 30), 45 - r3, 1e-4);
}

TEST(HatchRule, PrintedFormIsTheLifeSizeRuleScaled) {
  HatchSet hs = OneHatch(200, 36, 12, sng(sw::kPi / 3));
  hs.pos[1] = 215, hs.ht[1] = 30, hs.radius[1] = 6, hs.slope[1] = sng(0.6);
  hs.reach[1] = HatchReach(hs.slope[1], hs.radius[1]);
  for (int16_t n : {1, 2, 5}) {
    const float printed[3] = {hs.ht[0] / n, hs.ht[1] / n, 0};
    for (int station : {190, 200, 210, 220}) {
      for (double x : {0.0, 5.0, 14.0, 25.0}) {
        for (double d : {10.0, 33.0, 60.0}) {
          const double life = sw::ApplyHatchRule(hs, station, x, d);
          const double page = sw::ApplyHatchRulePrinted(hs, station, x / n, d / n, n, printed);
          EXPECT_NEAR(page, life / n, 1e-4) << n << " " << station << " " << x << " " << d;
        }
      }
    }
  }
}

}  // namespace
